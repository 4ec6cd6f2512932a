// What every test of the web page starts with: the checks and their report,
// build-web served as plain static files on this machine, the system's
// Chromium launched headless through puppeteer-core, a page opened and
// waited for, its screen read as text, and keys pressed through the DevTools
// protocol as the browser reports them.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// Each check prints its line; the test fails if any of them failed.
export const failures = [];
export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}
// The closing line (`failed` is given the count), then the exit code.
export function finish(failed, passed) {
  const line = failures.length ? failed(failures.length) : passed;
  if (line) console.log(line);
  process.exit(failures.length ? 1 : 0);
}

// The page's files, on this machine only; `pages` adds documents of the
// test's own by their path.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
export async function serveBuild(webBuild, pages = {}) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    if (Object.hasOwn(pages, name)) {
      response.writeHead(200, { 'Content-Type': 'text/html' }).end(pages[name]);
      return;
    }
    const file = path.join(webBuild, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(webBuild + path.sep)) { response.writeHead(403).end(); return; }
    fs.readFile(file, (error, bytes) => {
      if (error) { response.writeHead(404).end(); return; }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(bytes);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

// The system's Chromium with a profile of its own, removed on close.
export async function launchChromium(profilePrefix) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), profilePrefix));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', args, userDataDir: profile,
    headless: true });
  browser.closeAndRemoveProfile = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// The program has drawn and waits for a key, or has ended.
export async function ready(page, timeout = 20000) {
  await page.waitForFunction(() => typeof VedoPage !== 'undefined' && VedoPage.stats().frames > 0 &&
    (VedoPage.isWaiting() || VedoPage.hasEnded()), { polling: 5, timeout });
}

// A new page of `context`; an error in it fails the test, and so does one
// in its console unless `consoleErrors` is false (its warnings are kept in
// page.warnings). With `wait`, it loads origin/query and waits until ready.
export async function openPage(context, origin,
  { viewport = undefined, query = '', wait = true, consoleErrors = true } = {}) {
  const page = await context.newPage();
  if (viewport) await page.setViewport(viewport);
  page.warnings = [];
  if (consoleErrors) {
    page.on('console', (message) => {
      if (message.type() === 'error') check(false, `no error in the page's console: ${message.text()}`);
      if (message.type() === 'warn' || message.type() === 'warning') page.warnings.push(message.text());
    });
  }
  page.on('pageerror', (error) => check(false, `no error in the page: ${error.message}`));
  page.cdp = await page.createCDPSession();
  if (wait) {
    await page.goto(origin + '/' + query);
    await ready(page);
  }
  return page;
}

// Presses as the browser reports them: text on the US layout, else the
// Russian one; named keys by their code, with Shift+, Ctrl+, Alt+.
const US = { lower: "`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./", upper: '~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:"ZXCVBNM<>?' };
const RU = { lower: 'ё1234567890-=йцукенгшщзхъ\\фывапролджэячсмитьбю.', upper: 'Ё!"№;%:?*()_+ЙЦУКЕНГШЩЗХЪ/ФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,' };
const CODES = ['Backquote', 'Digit1', 'Digit2', 'Digit3', 'Digit4', 'Digit5', 'Digit6', 'Digit7', 'Digit8',
  'Digit9', 'Digit0', 'Minus', 'Equal', 'KeyQ', 'KeyW', 'KeyE', 'KeyR', 'KeyT', 'KeyY', 'KeyU', 'KeyI', 'KeyO',
  'KeyP', 'BracketLeft', 'BracketRight', 'Backslash', 'KeyA', 'KeyS', 'KeyD', 'KeyF', 'KeyG', 'KeyH', 'KeyJ',
  'KeyK', 'KeyL', 'Semicolon', 'Quote', 'KeyZ', 'KeyX', 'KeyC', 'KeyV', 'KeyB', 'KeyN', 'KeyM', 'Comma',
  'Period', 'Slash'];
export const SHIFT = 1, CTRL = 2, ALT = 4;

export function typed(ch) {
  if (ch === ' ') return { code: 'Space', key: ' ', modifiers: 0 };
  for (const layout of [US, RU]) {
    let at = layout.lower.indexOf(ch);
    if (at >= 0) return { code: CODES[at], key: ch, modifiers: 0 };
    at = layout.upper.indexOf(ch);
    if (at >= 0) return { code: CODES[at], key: ch, modifiers: SHIFT };
  }
  throw new Error(`no key types ${ch}`);
}

export function named(chord) {
  let modifiers = 0;
  const parts = chord.split('+');
  const code = parts.pop();
  for (const part of parts) modifiers |= { Shift: SHIFT, Ctrl: CTRL, Alt: ALT }[part];
  const at = CODES.indexOf(code);
  const key = at >= 0 ? (modifiers & SHIFT ? US.upper : US.lower)[at] : code === 'Escape' ? 'Escape' : code;
  return { code, key, modifiers };
}

// "text" and named presses, as in key_sequences.txt.
export function parsePresses(text) {
  const presses = [];
  for (const token of text.match(/"[^"]*"|\S+/g) || []) {
    if (token.startsWith('"')) for (const ch of token.slice(1, -1)) presses.push(typed(ch));
    else presses.push(named(token));
  }
  return presses;
}

// One key down and up through the protocol; then (with `settle`) the
// program has answered and waits again.
export async function press(page, chord, settle = true) {
  const { code, key, modifiers } = typeof chord === 'string' ? named(chord) : chord;
  const cdpModifiers = (modifiers & ALT ? 1 : 0) | (modifiers & CTRL ? 2 : 0) | (modifiers & SHIFT ? 8 : 0);
  const text = [...key].length === 1 && !(modifiers & (CTRL | ALT)) ? key : undefined;
  await page.cdp.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', code, key, text,
    modifiers: cdpModifiers });
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', code, key, modifiers: cdpModifiers });
  if (settle) await ready(page);
}
// Presses parsed already, or a text of them to parse.
export async function pressAll(page, presses) {
  for (const p of typeof presses === 'string' ? parsePresses(presses) : presses) await press(page, p);
}
// Each letter of `text` typed.
export async function typeText(page, text) {
  for (const ch of text) await press(page, typed(ch));
}

// The screen's 25 rows as text.
export const screenText = (page) => page.evaluate(() => {
  const rows = [];
  for (let row = 1; row <= 25; ++row) rows.push(VedoPage.row(row));
  return rows;
});
export const has = (rows, text) => rows.some((row) => row.includes(text));
