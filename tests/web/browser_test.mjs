// The game in a real browser: headless Chromium loads the built page from a local server, and
// the test plays as a person would, reading the screen from the page. It answers the title,
// walks out of the dungeon with the editor's keys, saves, reloads the page, restores, and checks
// the room and the score; then it downloads the save and loads it into a fresh browser profile,
// and loads colour settings there that the next reload shows. Between times the page is
// reloaded and a tab closed in the middle of a game: each time the next visit offers to carry
// on, and Y brings the game back. The text that screen readers follow (the live region) is
// checked after a few commands and on Alan's map, and axe-core checks the whole page.
//
//   node browser_test.mjs WEB_DIR ARTEFACT_DIR
//
// KOB_WEB_TOOLS names the folder where puppeteer-core is installed; KOB_CHROMIUM the browser.
// A screenshot of the page at its first prompt is kept in ARTEFACT_DIR/first-prompt.png, and
// two of Alan's map in map.png and map-page-4.png, its words in map-live-region.txt.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {createRequire} from 'node:module';

const [webDir, artefactDir] = process.argv.slice(2);
if (!webDir || !artefactDir) {
  console.error('usage: node browser_test.mjs WEB_DIR ARTEFACT_DIR');
  process.exit(2);
}
const tools = process.env.KOB_WEB_TOOLS;
const puppeteer = createRequire(path.join(path.resolve(tools), 'package.json'))('puppeteer-core');
const chromium = process.env.KOB_CHROMIUM || '/usr/bin/chromium';
const downloads = path.join(artefactDir, 'downloads');
fs.mkdirSync(downloads, {recursive: true});
fs.rmSync(path.join(downloads, 'KOB.DAT'), {force: true});

const failures = [];
// A step that a waitFor() before it has already checked: it fails by throwing there.
function reached(what) {
  console.log(`ok   ${what}`);
}
// Records a failure when `condition` is false, with the screen that shows it.
function check(condition, what, screen = null) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition && screen) console.log(screen.map((row) => `  |${row.trimEnd()}`).join('\n'));
  if (!condition) failures.push(what);
}

// A static server for the built folder, as any web server would serve it. It notes every
// address that the page asked for and the folder does not hold.
const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json'};
const notFound = new Set();
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = path.join(webDir, name === '/' ? 'index.html' : path.normalize(name));
  fs.readFile(file, (error, bytes) => {
    if (error) {
      notFound.add(name);
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    response.end(bytes);
  });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}/`;

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
});

// One page of the game, and what a player does with it.
class Player {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  async open() {
    await this.page.setViewport({width: 1000, height: 640});
    await this.page.goto(address);
  }

  rows() {
    return this.page.$$eval('#grid > div', (divs) => divs.map((div) => div.textContent));
  }

  // Where the page shows things: the cursor's box, the box of a row's column, the grid's box
  // and the window's size.
  async layout(row, column) {
    return this.page.evaluate((row, column) => {
      const box = (element) => {
        const r = element.getBoundingClientRect();
        return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width};
      };
      const rowBox = box(document.querySelectorAll('#grid > div')[row - 1]);
      const cell = rowBox.width / 80;
      return {
        cursor: box(document.getElementById('cursor')),
        cell: {left: rowBox.left + (column - 1) * cell, right: rowBox.left + column * cell,
          top: rowBox.top, bottom: rowBox.bottom},
        grid: box(document.getElementById('console')),
        files: box(document.getElementById('files')),
        window: {width: window.innerWidth, height: window.innerHeight},
      };
    }, row, column);
  }

  async cursorShape() {
    return this.page.$eval('#cursor', (cursor) => cursor.className);
  }

  // Waits until `test` holds for the screen's rows; fails with the screen when it never does.
  async waitFor(what, test, timeout = 20000) {
    const until = Date.now() + timeout;
    for (;;) {
      const rows = await this.rows();
      if (rows.length === 25 && test(rows)) return rows;
      if (Date.now() > until) {
        throw new Error(`no ${what} after ${timeout} ms; the screen:\n${rows.join('\n')}\n${this.errors.join('\n')}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 40));
    }
  }

  // Presses on through every <MORE> pause to the next empty command prompt.
  async toPrompt(before) {
    if (before) await this.waitFor('change on the screen', (rows) => rows.join('\n') !== before);
    for (;;) {
      const rows = await this.waitFor('prompt or pause', (rows) =>
        rows[24].trimEnd() === '>' || rows.some((row) => row.includes('<MORE>')));
      if (rows[24].trimEnd() === '>') return rows;
      await this.page.keyboard.press('Space');
      await this.waitFor('end of the pause', (now) => now.join('\n') !== rows.join('\n'));
    }
  }

  // Answers the title screen's country question and goes on to the first prompt; `carryOn`
  // ('y' or 'n') answers the offer of the game that the autosave kept.
  async startGame(carryOn = null) {
    await this.waitFor('title screen', (rows) => rows.some((row) => row.includes('Version')));
    await this.page.keyboard.press('b');
    if (!carryOn) return this.toPrompt();
    await this.waitFor('pause after the notice', (rows) => rows.some((row) => row.includes('<MORE>')));
    await this.page.keyboard.press('Space');
    const asked = await this.waitFor('offer to carry on',
      (rows) => rows.some((row) => row.includes('left off? (Y/N)')));
    await this.page.keyboard.type(carryOn);
    await this.page.keyboard.press('Enter');
    return this.toPrompt(asked.join('\n'));
  }

  // The plain text of the live region that screen readers follow, a paragraph a line.
  story() {
    return this.page.$$eval('#story > p', (lines) => lines.map((line) => line.textContent));
  }

  // Types a line and presses Enter; returns the screen at the next prompt.
  async command(text) {
    const before = (await this.rows()).join('\n');
    await this.page.keyboard.type(text);
    await this.page.keyboard.press('Enter');
    return this.toPrompt(before);
  }

  // A command whose yes-or-no question is answered Y and whose file name is the default.
  async fileCommand(text) {
    const before = (await this.rows()).join('\n');
    await this.page.keyboard.type(text);
    await this.page.keyboard.press('Enter');
    await this.waitFor('yes-or-no question', (rows) => rows[24].includes('(Y/N)'));
    await this.page.keyboard.type('y');
    await this.page.keyboard.press('Enter');
    await this.waitFor('file name prompt', (rows) => rows.some((row) => row.includes('(Default: ')));
    await this.page.keyboard.press('Enter');
    return this.toPrompt(before);
  }

  async status() {
    return (await this.rows())[0];
  }
}

function scoreOf(statusRow) {
  const match = /Score:\s*(\d+)/.exec(statusRow);
  return match ? Number(match[1]) : NaN;
}

async function withCtrl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}

try {
  // The first visit: title, first prompt, the screenshot.
  const player = new Player(await browser.newPage());
  await player.open();
  let rows = await player.startGame();
  check(rows[0].includes('Somewhere Dark') && scoreOf(rows[0]) === 0,
    `the first prompt is in the dark dungeon with no score: "${rows[0].trimEnd()}"`, rows);
  const shot = path.join(artefactDir, 'first-prompt.png');
  await player.page.screenshot({path: shot});
  check(fs.statSync(shot).size > 1000, `a screenshot at the first prompt in ${shot}`);
  check(await player.cursorShape() === 'normal', 'the prompt shows the normal cursor');
  // The cursor blinks: shown in the first half of each beat, hidden in the second.
  const blink = await player.page.evaluate(() => {
    const cursor = document.getElementById('cursor');
    const [animation] = cursor.getAnimations();
    if (!animation) return [];
    const beat = animation.effect.getTiming().duration;
    animation.pause();
    return [0.25, 0.75, 1.25, 1.75].map((at) => {
      animation.currentTime = at * beat;
      return getComputedStyle(cursor).visibility;
    });
  });
  check(blink.join() === 'visible,hidden,visible,hidden', `the cursor blinks (${blink.join()})`);
  const near = (a, b) => Math.abs(a - b) < 1.5;
  let layout = await player.layout(25, 3);
  check(near(layout.cursor.left, layout.cell.left) && near(layout.cursor.right, layout.cell.right) &&
    layout.cursor.top >= layout.cell.top && layout.cursor.bottom <= layout.cell.bottom + 0.5,
  `the cursor underlines column 3 of row 25 (${JSON.stringify(layout.cursor)} in ${JSON.stringify(layout.cell)})`);
  // The page refits the grid when the window's size changes: the largest whole-pixel font at
  // which it fits, so that it fills the window's width or height.
  for (const [width, height] of [[1600, 1000], [700, 400], [1000, 640]]) {
    await player.page.setViewport({width, height});
    let fits = false, fills = false;
    for (let tries = 0; tries < 50 && !(fits && fills); ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 40));
      layout = await player.layout(25, 3);
      fits = layout.grid.left >= 0 && layout.grid.right <= width && layout.grid.top >= 0 &&
        layout.files.bottom <= height;
      fills = layout.grid.right - layout.grid.left > width * 0.85 ||
        layout.files.bottom - layout.grid.top > height * 0.85;
    }
    check(fits && fills, `at ${width}x${height} the screen fits the window and fills most of it (${
      JSON.stringify([layout.grid, layout.files])})`);
  }
  const look = await player.page.$eval('#grid span', (span) => getComputedStyle(span).fontFamily);
  check(/mono/i.test(look), `the grid is in a monospace font (${look})`);

  // Out of the dungeon: fetch the torch, then pull the chains out of the wall.
  for (const step of ['N', 'U', 'N', 'TAKE TORCH', 'S', 'D', 'S', 'TAKE TAPE']) await player.command(step);
  rows = await player.command('PULL CHAINS');
  check(rows[0].includes('Town Square') && scoreOf(rows[0]) === 10,
    `pulling the chains leads to the Town Square with 10 points: "${rows[0].trimEnd()}"`);

  // What a screen reader follows: the same lines as plain mode, the reply to the last command
  // among them, the status line as text, the grid hidden, the command field labelled.
  let story = await player.story();
  fs.writeFileSync(path.join(artefactDir, 'live-region.txt'), story.slice(-30).join('\n') + '\n');
  const pulled = story.findIndex((line) => line === '> PULL CHAINS');
  check(pulled >= 0 && story.slice(pulled + 1).some((line) => line.startsWith('You heave on the chains.')),
    `the live region holds the command and its reply (${story.slice(-6).join(' | ')})`);
  check(story.some((line) => /^Town Square +Score:10$/.test(line)), 'the live region has the status line');
  const access = await player.page.evaluate(() => ({
    status: document.getElementById('status').textContent,
    hidden: document.getElementById('console').getAttribute('aria-hidden'),
    label: document.getElementById('keys').labels[0]?.textContent,
  }));
  check(access.status === 'Town Square Score:10' && access.hidden === 'true' && access.label === 'Your command',
    `the status line reads as text, the grid is hidden, the field labelled (${JSON.stringify(access)})`);
  await player.page.keyboard.press('Escape');
  await player.waitFor('quit question', (now) => now[24].includes('(Y/N)'));
  story = await player.story();
  check(story[story.length - 1].includes('(Y/N)'), `the quit question is read out: "${story[story.length - 1]}"`);
  await player.page.keyboard.type('n');
  await player.page.keyboard.press('Enter');
  await player.toPrompt();
  // Alan's map, the player's page first: the same screen as in a terminal, the screenshot
  // kept; the live region gets the page in words, never the drawing's box characters. The
  // number 4 turns to the Kob's page, Esc goes back to the game. A look round the square first
  // lists its streets, which the map shows as ways not yet taken.
  await player.command('LOOK');
  const beforeMap = (await player.story()).length;
  await player.page.keyboard.type('MAP');
  await player.page.keyboard.press('Enter');
  rows = await player.waitFor('the map', (now) => now[1].startsWith("ALAN GRIBBLEY'S MAP"));
  check(rows[1].includes('1. The town and the sea front') && rows.some((row) => row.includes('TOWN SQUARE')),
    'the map opens at the page of the Town Square, the player in capitals', rows);
  const mapShot = path.join(artefactDir, 'map.png');
  await player.page.screenshot({path: mapShot});
  check(fs.statSync(mapShot).size > 1000, `a screenshot of the map in ${mapShot}`);
  await player.page.keyboard.press('4');
  rows = await player.waitFor('the Kob page', (now) => now[1].includes('4. The Kob and the glacier'));
  check(rows.some((row) => row.includes('Lookout')) && rows.some((row) => row.includes('Dungeon')),
    'page 4 shows the dungeon and the way to the lookout rock', rows);
  await player.page.screenshot({path: path.join(artefactDir, 'map-page-4.png')});
  await player.page.keyboard.press('Escape');
  await player.toPrompt(rows.join('\n'));
  story = (await player.story()).slice(beforeMap);
  fs.writeFileSync(path.join(artefactDir, 'map-live-region.txt'), story.join('\n') + '\n');
  check(story.includes('1. The town and the sea front, in words:') &&
    story.includes('Town Square: north, not yet taken; south, not yet taken; east, not yet taken; ' +
      'west, not yet taken. You are here.') &&
    story.some((line) => line.startsWith('Dungeon: north to Sloping Tunnel')),
  `the live region reads the map's pages in words (${story.join(' | ')})`);
  check(!story.some((line) => /[\u2500-\u257f\u2261\u2248\u00b7\u25b2-\u25c4]/.test(line)),
    `and none of its drawing (${story.join(' | ')})`);

  // axe-core, the accessibility checker, on the whole page.
  await player.page.addScriptTag({path: createRequire(path.join(path.resolve(tools), 'package.json'))
    .resolve('axe-core/axe.min.js')});
  const axe = await player.page.evaluate(async () => {
    const result = await window.axe.run(document);
    return {passes: result.passes.length,
      violations: result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.length})`)};
  });
  fs.writeFileSync(path.join(artefactDir, 'axe.json'), JSON.stringify(axe, null, 2));
  check(axe.violations.length === 0,
    `axe-core finds no violations (${axe.passes} rules pass) ${axe.violations.join('; ')}`);

  // The page reloaded in the middle of the game: the next visit offers to carry on, and Y
  // carries on in the Town Square with the 10 points and the torch.
  await player.page.reload();
  rows = await player.startGame('y');
  check(rows[0].includes('Town Square') && scoreOf(rows[0]) === 10,
    `after a reload, Y carries on in the Town Square with 10 points: "${rows[0].trimEnd()}"`, rows);
  rows = await player.command('I');
  check(rows.some((row) => row.includes('torch and a game tape')), 'and carries the torch and the tape', rows);

  // The editor's keys reach the game, not the browser: LOOK typed the long way round.
  const page = player.page;
  const before = (await player.rows()).join('\n');
  await page.keyboard.type('LXOK');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('Backspace');  // "LOK"
  await page.keyboard.type('O');  // "LOOK"
  await withCtrl(page, 'ArrowLeft');
  await page.keyboard.press('Delete');  // "OOK"
  await page.keyboard.type('L');  // "LOOK"
  await page.keyboard.press('Home');
  await withCtrl(page, 'ArrowRight');
  await page.keyboard.press('Insert');
  await player.waitFor('the line being edited', (now) => now[24].trimEnd() === '> LOOK');
  check(await player.cursorShape() === 'tall', 'Insert switches to overwrite with the tall cursor');
  await page.keyboard.type('S');  // appended at the end even in overwrite mode
  await page.keyboard.press('End');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Insert');
  await page.keyboard.press('Enter');
  rows = await player.toPrompt(before);
  check(rows.some((row) => row.trimEnd() === '> LOOK'), 'the edited line reads LOOK');
  check(await player.cursorShape() === 'normal', 'the new prompt is back in insert mode');
  await page.keyboard.press('ArrowUp');
  rows = await player.waitFor('the recalled line', (now) => now[24].trimEnd() === '> LOOK');
  reached('Up recalls the last command');
  await page.keyboard.press('Escape');  // any line: Esc asks to quit
  await player.waitFor('quit question', (now) => now[24].includes('(Y/N)'));
  await page.keyboard.type('n');
  await page.keyboard.press('Enter');
  await player.toPrompt();
  await page.keyboard.press('F10');
  await player.waitFor('quit question after F10', (now) => now[24].includes('(Y/N)'));
  await page.keyboard.type('n');
  await page.keyboard.press('Enter');
  rows = await player.toPrompt();
  await page.keyboard.press('F1');
  await player.waitFor('help menu', (now) => now.some((row) => row.includes('MOLVERANE KOB')));
  await page.keyboard.press('q');
  rows = await player.toPrompt();
  reached('Esc, F10 and F1 reach the game');
  check(rows[0].includes('Town Square') && scoreOf(rows[0]) === 10, 'still in the Town Square');

  // Save, move on, reload the page: a fresh game, until RESTORE brings the save back.
  rows = await player.fileCommand('SAVE');
  check(rows.some((row) => row.includes('(Default: KOB.DAT)')), 'SAVE offers KOB.DAT');
  rows = await player.command('N');
  check(!rows[0].includes('Town Square'), `after the save the player walks on: "${rows[0].trimEnd()}"`);
  await page.reload();
  rows = await player.startGame('n');
  check(rows[0].includes('Somewhere Dark') && scoreOf(rows[0]) === 0,
    'after a reload, N starts a new game', rows);
  rows = await player.fileCommand('RESTORE');
  check(rows[0].includes('Town Square') && scoreOf(rows[0]) === 10,
    `RESTORE after the reload brings back the Town Square and 10 points: "${rows[0].trimEnd()}"`, rows);
  // LOOK as a touch keyboard types it: text input into the focused hidden input, no key events.
  const focused = await page.evaluate(() => document.activeElement.id);
  check(focused === 'keys', `the hidden input holds the focus (${focused})`);
  const beforeLook = (await player.rows()).join('\n');
  for (const character of 'look') await page.keyboard.sendCharacter(character);
  await page.keyboard.press('Enter');
  rows = await player.toPrompt(beforeLook);
  const typed = rows.findIndex((row) => row.trimEnd() === '> look');
  check(typed > 0 && rows.slice(typed + 1).some((row) => /town square/i.test(row)),
    'LOOK typed as text describes the restored room', rows);

  // The save leaves the browser as a file, and comes back into another browser's storage.
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: path.resolve(downloads)});
  await page.click('#download');
  const saved = path.join(downloads, 'KOB.DAT');
  for (let i = 0; i < 100 && !fs.existsSync(saved); ++i) await new Promise((r) => setTimeout(r, 50));
  const lines = fs.existsSync(saved) ? fs.readFileSync(saved, 'latin1').split('\r\n') : [];
  // The game's 199 lines, then the 6 of the record of what the player has met.
  check(lines[0] === '"Molverane Kob" save file' && lines[199] === 'Met 1' && lines.length === 206,
    `Download save gives the save file (${lines.length - 1} lines, first "${lines[0]}", ` +
    `line 200 "${lines[199]}")`);

  // The tab closed and the page opened again in a new one: the restored game carries on.
  await page.close();
  const again = new Player(await browser.newPage());
  await again.open();
  rows = await again.startGame('y');
  check(rows[0].includes('Town Square') && scoreOf(rows[0]) === 10,
    `after the tab was closed, a new one carries on in the Town Square: "${rows[0].trimEnd()}"`, rows);
  fs.writeFileSync(path.join(artefactDir, 'carried-on.txt'), rows.map((row) => row.trimEnd()).join('\n') + '\n');
  await again.page.close();

  const elsewhere = new Player(await (await browser.createBrowserContext()).newPage());
  await elsewhere.open();
  rows = await elsewhere.startGame();
  const notSave = path.join(artefactDir, 'not-a-save.txt');
  fs.writeFileSync(notSave, 'a shopping list\r\n');
  await (await elsewhere.page.$('#upload-file')).uploadFile(notSave);
  await elsewhere.page.waitForFunction(() => document.getElementById('note').textContent.includes('not'));
  reached('a file that is not a save is refused');
  await (await elsewhere.page.$('#upload-file')).uploadFile(saved);
  await elsewhere.page.waitForFunction(() => document.getElementById('note').textContent.includes('RESTORE'));
  rows = await elsewhere.fileCommand('RESTORE');
  check(rows[0].includes('Town Square') && scoreOf(rows[0]) === 10,
    `a fresh browser restores the loaded file: "${rows[0].trimEnd()}"`);

  // Colour settings loaded from disk are kept, and the next start of the game reads them.
  const colours = path.join(artefactDir, 'KOB.CFG');
  fs.writeFileSync(colours, ['Molverane Kob colours', 'Window background', '0', 'Text colour', '14',
    'Status-line background', '4', 'Status-line text', '15', 'Highlight colour', '15', ''].join('\r\n'));
  await (await elsewhere.page.$('#upload-file')).uploadFile(colours);
  await elsewhere.page.waitForFunction(() => document.getElementById('note').textContent.includes('KOB.CFG'));
  await elsewhere.page.reload();
  rows = await elsewhere.startGame('n');
  const classes = await elsewhere.page.$$eval('#grid > div', (divs) =>
    [divs[0], divs[24]].map((div) => div.querySelector('span').className));
  check(classes[0] === 'f15 b4' && classes[1] === 'f14 b0',
    `after a reload the status line and the text show the loaded colours (${classes.join(', ')})`);
  check(notFound.size === 0, `the page asks only for files it has ${[...notFound].join(' ')}`);

  // Offline: once the service worker keeps the files, the server stops (the network is off for
  // this page) and a reload still reaches the title screen.
  const manifest = await elsewhere.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const link = document.querySelector('link[rel=manifest]');
    return (await (await fetch(link.href)).json()).name;
  });
  check(manifest === 'Molverane Kob', `the page has its web app manifest (${manifest})`);
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  const offline = await fetch(address).then(() => 'answers', () => 'refuses');
  check(offline === 'refuses', `the server is gone: a fetch from outside the browser ${offline}`);
  await elsewhere.page.reload();
  rows = await elsewhere.waitFor('title screen offline', (now) => now.some((row) => row.includes('Version')));
  fs.writeFileSync(path.join(artefactDir, 'offline-title.txt'), rows.map((row) => row.trimEnd()).join('\n') + '\n');
  reached('with the network off, the reloaded page reaches the title screen');

  check(player.errors.length === 0 && again.errors.length === 0 && elsewhere.errors.length === 0,
    `no script errors in the page ${[...player.errors, ...again.errors, ...elsewhere.errors].join('; ')}`);
} catch (error) {
  failures.push(error.message);
  console.log(`FAIL ${error.message}`);
} finally {
  await browser.close();
  if (server.listening) server.close();
}
if (failures.length > 0) {
  console.log(`${failures.length} failed`);
  process.exit(1);
}
console.log('all passed');
