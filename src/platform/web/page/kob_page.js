// The page around the game: draws the screen that the game sends, queues the keyboard's keys
// for it, keeps the grid fitted to the window, and looks after the files in IndexedDB with the
// download and load buttons. The game's module calls into the KobPage object below.
'use strict';

const KobPage = (() => {
  // The current directory of the game, kept in IndexedDB.
  const directory = '/kob';
  const defaultSave = 'KOB.DAT';
  const columns = 80;
  const rows = 25;
  const lineHeight = 1.2;  // in em, as in kob.css

  const consoleElement = document.getElementById('console');
  const grid = document.getElementById('grid');
  const cursor = document.getElementById('cursor');
  const keys = document.getElementById('keys');
  const note = document.getElementById('note');
  const story = document.getElementById('story');
  const statusText = document.getElementById('status');
  // The live region keeps the latest lines only: a whole game would weigh the page down.
  const storyLines = 200;
  // The autosave's names: kob-autosave.dat, and kob-autosave-2.dat to -9 beside another game's.
  const autosave = /^kob-autosave(-[2-9])?\.dat$/;
  const fileInput = document.getElementById('upload-file');

  // The keys that the game reads: they never reach the browser's own shortcuts. Every other
  // key (F5, Ctrl+C, Alt+Tab) keeps its usual meaning.
  const gameKeys = new Set([
    'Enter', 'Tab', 'Backspace', 'Escape', 'Esc', 'Spacebar', 'F1', 'F10', 'Home', 'End',
    'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Insert', 'Delete',
  ]);
  const queue = [];
  let wakeGame = null;
  let FS = null;
  let syncing = Promise.resolve();
  let lastSaved = defaultSave;
  let ended = false;

  function say(text) {
    note.textContent = text;
  }

  // Keys ----------------------------------------------------------------------------------

  function queueKey(key, ctrl = false, alt = false, meta = false) {
    if (ended) return;
    queue.push({key, ctrl, alt, meta});
    if (wakeGame) {
      const wake = wakeGame;
      wakeGame = null;
      wake();
    }
  }

  function isGameKey(event) {
    if (event.altKey || event.metaKey) return false;
    if (event.ctrlKey) return event.key === 'ArrowLeft' || event.key === 'ArrowRight';
    return gameKeys.has(event.key) || [...event.key].length === 1;
  }

  document.addEventListener('keydown', (event) => {
    // A touch keyboard's keys come as text through the input's input events instead.
    if (event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return;
    if (!isGameKey(event)) return;
    event.preventDefault();
    event.stopPropagation();
    queueKey(event.key, event.ctrlKey, event.altKey, event.metaKey);
  }, true);
  // Some browsers act on F1 and F10 when the key comes up.
  document.addEventListener('keyup', (event) => {
    if (event.key === 'F1' || event.key === 'F10') event.preventDefault();
  }, true);

  keys.addEventListener('input', (event) => {
    if (event.inputType === 'deleteContentBackward') {
      queueKey('Backspace');
    } else if (event.inputType === 'insertLineBreak') {
      queueKey('Enter');
    } else if (event.data) {
      for (const character of event.data) queueKey(character === '\n' ? 'Enter' : character);
    }
    keys.value = '';
  });

  // The game's keys go to the hidden input, wherever the player clicks or taps; tapping also
  // brings up a touch device's keyboard.
  function keepFocus() {
    if (document.activeElement !== keys) keys.focus({preventScroll: true});
  }
  consoleElement.addEventListener('click', () => {
    // A drag that selected text to copy keeps its selection.
    if (window.getSelection().isCollapsed) keepFocus();
  });
  keys.addEventListener('blur', () => setTimeout(() => {
    if (!document.activeElement || document.activeElement === document.body) keepFocus();
  }, 0));
  window.addEventListener('focus', keepFocus);

  // The screen ------------------------------------------------------------------------------

  function draw(markup, x, y, shape) {
    grid.innerHTML = markup;
    // The status line (the room and the score) as text, for a screen reader to ask for.
    const statusRow = grid.firstElementChild;
    statusText.textContent = statusRow ? statusRow.textContent.replace(/\s+/g, ' ').trim() : '';
    cursor.className = ['normal', 'tall', 'hidden'][shape];
    cursor.style.left = `${x - 1}ch`;
    cursor.style.top = `${(y - 1) * lineHeight}em`;
    // The blink starts afresh wherever the cursor moves, as a console's does.
    cursor.style.animation = 'none';
    void cursor.offsetWidth;
    cursor.style.animation = '';
  }

  // The game's text as plain lines, the same that plain mode prints, into the live region that
  // screen readers follow. A piece without a line end (a prompt, a yes-or-no question) is read
  // out at once; what follows it on its row joins the same paragraph.
  let openLine = null;
  function speak(text) {
    const ended = text.endsWith('\n');
    const words = ended ? text.slice(0, -1) : text;
    if (openLine) {
      openLine.textContent += words;
    } else {
      openLine = document.createElement('p');
      openLine.textContent = words;
      story.appendChild(openLine);
      while (story.childElementCount > storyLines) story.firstElementChild.remove();
    }
    if (ended) openLine = null;
  }

  // The largest whole-pixel font size at which the 80x25 grid fits the window.
  function fit() {
    const probe = document.createElement('span');
    probe.style.fontSize = '100px';
    probe.textContent = '\u2588'.repeat(columns);
    consoleElement.appendChild(probe);
    const widthPerPixel = probe.getBoundingClientRect().width / columns / 100;
    probe.remove();
    const barHeight = document.getElementById('files').getBoundingClientRect().height;
    const byWidth = window.innerWidth / (columns * widthPerPixel);
    const byHeight = (window.innerHeight - barHeight) / (rows * lineHeight);
    consoleElement.style.fontSize = `${Math.max(4, Math.floor(Math.min(byWidth, byHeight)))}px`;
  }
  window.addEventListener('resize', fit);
  fit();
  if (document.fonts) document.fonts.ready.then(fit);

  // Files -----------------------------------------------------------------------------------

  function syncFiles(populate) {
    syncing = syncing.then(() => new Promise((resolve) => {
      FS.syncfs(populate, (error) => {
        if (error) say('Saves last only while this page is open: the browser keeps no storage.');
        resolve();
      });
    }));
    return syncing;
  }

  async function mountFiles(fileSystem, idbfs) {
    FS = fileSystem;
    FS.mkdir(directory);
    FS.mount(idbfs, {}, directory);
    await syncFiles(true);
    FS.chdir(directory);
    // Always the KOB.000 served with this page, never one kept from an older version.
    try {
      const response = await fetch('KOB.000', {cache: 'no-cache'});
      if (response.ok) FS.writeFile('KOB.000', new Uint8Array(await response.arrayBuffer()));
    } catch (error) {
      // The game reports the missing data file itself.
    }
  }

  async function persistFiles(name) {
    // The download button offers the player's own save, never the autosave.
    if (!autosave.test(baseName(name)) && FS.analyzePath(name).exists) lastSaved = name;
    await syncFiles(false);
  }

  function baseName(path) {
    return path.split('/').pop();
  }

  document.getElementById('download').addEventListener('click', () => {
    keepFocus();
    let bytes;
    try {
      bytes = FS.readFile(lastSaved);
    } catch (error) {
      say('There is no save yet: type SAVE first.');
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = baseName(lastSaved);
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    say(`Downloaded ${baseName(lastSaved)}.`);
  });

  document.getElementById('upload').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', async () => {
    const file = fileInput.files[0];
    fileInput.value = '';
    keepFocus();
    if (!file || !FS) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    // The colour settings are read when the game starts.
    if (file.name.toUpperCase() === 'KOB.CFG') {
      FS.writeFile(`${directory}/KOB.CFG`, bytes);
      await syncFiles(false);
      say('KOB.CFG is stored: its colours show from the next reload.');
      return;
    }
    // A save file's first line starts with a double quote and the game's title; anything else
    // would only replace the player's own save with something that RESTORE refuses.
    if (new TextDecoder('latin1').decode(bytes.subarray(0, 4)) !== '"Mol') {
      say(`${file.name} is not a Molverane Kob save file.`);
      return;
    }
    FS.writeFile(`${directory}/${defaultSave}`, bytes);
    lastSaved = defaultSave;
    await syncFiles(false);
    say(`${file.name} is now ${defaultSave}: type RESTORE to play on from it.`);
  });

  // The game's end -----------------------------------------------------------------------------

  function gameEnded(code, fault) {
    ended = true;
    cursor.className = 'hidden';
    if (fault) {
      say(`The game stopped on a fault: ${fault}. Reload the page to start again.`);
    } else {
      say('The game is over. Reload the page to play again.');
    }
    document.body.dataset.exitCode = String(code);
  }

  keepFocus();

  // The service worker keeps the page's files, so that the next visit plays offline too.
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Served without HTTPS or from a file: the game plays on, online only.
    });
  }

  return {
    draw,
    speak,
    takeKey: () => queue.shift() || null,
    keyQueued: () => (queue.length > 0 ? Promise.resolve() : new Promise((resolve) => {
      wakeGame = resolve;
    })),
    mountFiles,
    persistFiles,
    ended: gameEnded,
  };
})();

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};
