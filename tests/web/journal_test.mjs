// The journal in the page: a run with a result leaves its line in the
// browser's storage beside the register, and after a reload the program
// finds it there and appends the next run's line after it.
//
// Usage: node journal_test.mjs NATIVE_BUILD WEB_BUILD
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const webBuild = path.resolve(process.argv[3]);
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://localhost').pathname;
  const file = path.join(webBuild, name === '/' ? 'index.html' : path.normalize(name));
  if (!file.startsWith(webBuild + path.sep)) { response.writeHead(403).end(); return; }
  fs.readFile(file, (error, bytes) => {
    if (error) { response.writeHead(404).end(); return; }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    response.end(bytes);
  });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vedo-chromium-journal-'));
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', args, userDataDir: profile,
  headless: true });

async function ready(page) {
  await page.waitForFunction(() => typeof VedoPage !== 'undefined' && VedoPage.stats().frames > 0 &&
    (VedoPage.isWaiting() || VedoPage.hasEnded()), { polling: 5, timeout: 20000 });
}

// One key down and up; then the program has answered and waits again.
async function press(page, code, key = code, text = undefined) {
  await page.cdp.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', code, key, text });
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', code, key });
  await ready(page);
}
// The first letters of the first row exercise's line, on a Russian layout.
const RUSSIAN = { 'о': 'KeyJ', 'ж': 'Semicolon', 'ы': 'KeyS', ' ': 'Space', 'в': 'KeyD' };
async function typeText(page, text) {
  for (const ch of text) await press(page, RUSSIAN[ch], ch, ch);
}

const screenText = (page) => page.evaluate(() => {
  const rows = [];
  for (let row = 1; row <= 25; ++row) rows.push(VedoPage.row(row));
  return rows;
});
const has = (rows, text) => rows.some((row) => row.includes(text));

// The journal as the browser's storage holds it (IndexedDB, where the
// page keeps the program's home), or null.
const storedJournal = (page) => page.evaluate(() => new Promise((resolve) => {
  const open = indexedDB.open('/home/vedo');
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve(null); return; }
    const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/home/vedo/.local/share/vedo/journal');
    get.onsuccess = () => {
      const entry = get.result;
      db.close();
      resolve(entry && entry.contents ? new TextDecoder().decode(entry.contents) : null);
    };
    get.onerror = () => { db.close(); resolve(null); };
  };
}));
const lines = (text) => (text || '').split('\n').filter((line) => line.length > 0);

// From the menu: the first row exercise, a few keys, Esc, the results,
// then back to the menu.
async function shortExercise(page) {
  for (const key of ['ArrowRight', 'Enter', 'Enter', 'Enter']) await press(page, key);
  await typeText(page, 'ожы в');
  await press(page, 'Escape', 'Escape');
  check(has(await screenText(page), 'Результаты'), 'the results window after Esc');
  check(!has(await screenText(page), 'Журнал занятий не записан'), 'no note on the help row: the journal was written');
  await press(page, 'Enter');
}

try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (error) => check(false, `no error in the page: ${error.message}`));
  page.cdp = await page.createCDPSession();
  await page.goto(origin + '/');
  await ready(page);
  check(has(await screenText(page), 'Упражнения'), 'the menu comes up');
  check(lines(await storedJournal(page)).length === 0, 'no journal before the first run');

  await shortExercise(page);
  const first = lines(await storedJournal(page));
  check(first.length === 1 && first[0].startsWith('{"v":1,') && first[0].includes('"file":"job1a.rus"') &&
    first[0].includes('"chars":6'), `one line of the run in the browser's storage (${first.join(' | ')})`);

  // The result is shown and not registered: the page asks before the
  // reload, and the learner leaves all the same.
  page.on('dialog', (dialog) => dialog.accept());
  await page.reload();
  await ready(page);
  await shortExercise(page);
  const both = lines(await storedJournal(page));
  check(both.length === 2 && both[0] === first[0],
    `after a reload the journal is there and the next run comes after it (${both.length} lines)`);
  await context.close();
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

if (failures.length) {
  console.log(`${failures.length} check(s) of the journal in the page failed`);
  process.exit(1);
}
console.log('the journal in the page: all checks passed');
