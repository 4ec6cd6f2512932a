// The journal in the web page: an exercise typed, the page reloaded, and the
// progress window ("История занятий") shows the run, kept in the browser's
// storage across the reload.
//
// Usage: node journal_web_test.mjs WEB_BUILD
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const webBuild = path.resolve(process.argv[2]);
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

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vedo-chromium-'));
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', args, userDataDir: profile,
  headless: true });

async function ready(page) {
  await page.waitForFunction(() => typeof VedoPage !== 'undefined' && VedoPage.stats().frames > 0 &&
    (VedoPage.isWaiting() || VedoPage.hasEnded()), { polling: 5, timeout: 20000 });
}

// The keys of the first middle-row line (Russian layout) and a few named ones.
const RU = { 'о': 'KeyJ', 'ж': 'Semicolon', 'ы': 'KeyS', 'в': 'KeyD', 'а': 'KeyF', 'д': 'KeyL', 'л': 'KeyK',
  'ф': 'KeyA', ' ': 'Space' };
async function press(page, code, key = code) {
  const text = [...key].length === 1 ? key : undefined;
  await page.cdp.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', code, key, text });
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', code, key });
  await ready(page);
}
async function pressAll(page, names) {
  for (const name of names.split(' ')) await press(page, name);
}
async function type(page, text) {
  for (const ch of text) await press(page, RU[ch], ch);
}
const screenText = (page) => page.evaluate(() => {
  const rows = [];
  for (let row = 1; row <= 25; ++row) rows.push(VedoPage.row(row));
  return rows;
});
const has = (rows, text) => rows.some((row) => row.includes(text));

const LINE = 'ожы вады ол фадфа лвжво жыл фыда лфо вад ожфл';

try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (error) => check(false, `no error in the page: ${error.message}`));
  page.cdp = await page.createCDPSession();
  await page.goto(origin + '/');
  await ready(page);

  await pressAll(page, 'ArrowRight Enter Enter Enter');
  check(has(await screenText(page), LINE), 'the first row exercise shows its line');
  await type(page, LINE);
  await press(page, 'Escape');
  check(has(await screenText(page), 'Результаты'), 'the run has its results');
  await pressAll(page, 'Enter Escape Escape');

  // The result is shown and not registered: the page asks before the
  // reload, and the learner leaves all the same.
  page.on('dialog', (dialog) => dialog.accept());
  await page.reload();
  await ready(page);
  // Результат, its fourth entry.
  await pressAll(page, 'ArrowRight ArrowRight ArrowRight Enter ArrowDown ArrowDown ArrowDown Enter');
  const shown = await screenText(page);
  check(has(shown, 'История занятий'), 'the progress window opens from the results submenu');
  check(has(shown, 'Упражнений: 1 '), 'after a reload the progress window shows the run');
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
if (failures.length) {
  console.log(`${failures.length} check(s) failed`);
  process.exit(1);
}
