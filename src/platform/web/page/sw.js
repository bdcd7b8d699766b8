// The page's service worker: keeps the page, its script and style, the game's module and
// KOB.000, so that after one visit the game starts with the network off. Every request goes to
// the network first and the answer replaces the kept copy, so a new build takes the old one's
// place at the next visit with the network on; only when the network fails is the kept copy
// used.
'use strict';

const store = 'molverane-kob';
const files = ['./', 'index.html', 'kob.css', 'kob_page.js', 'molverane-kob.js',
  'molverane-kob.wasm', 'KOB.000', 'manifest.webmanifest', 'kob-icon.svg', 'favicon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(store)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(store);
    try {
      const response = await fetch(request, {cache: 'no-cache'});
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (offline) {
      const kept = await cache.match(request, {ignoreSearch: true});
      if (kept) return kept;
      throw offline;
    }
  })());
});
