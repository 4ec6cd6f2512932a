// The page's life around the program, in the system's headless Chromium
// against the server of `make web-run`: what it serves, the page while it
// loads and without JavaScript, the question before work is lost, the end
// screen's click, full screen, the start without the network, two tabs
// registering in the same instant, the Russian keys without a Russian
// layout, the help topics for the page, and the storage failing: over its
// quota, with records the page did not write, with a folder for the
// register. Adds the page's bytes before and after gzip to web-bench.json.
//
// Usage: node life_test.mjs NATIVE_BUILD WEB_BUILD
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { SHIFT, check, finish, has, launchChromium, openPage as openVedoPage, press, pressAll, ready, screenText }
  from './page_session.mjs';

const [, webBuild] = process.argv.slice(2).map((p) => path.resolve(p));
const here = path.dirname(new URL(import.meta.url).pathname);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The server of `make web-run`, on any free port.
const server = spawn('python3', [path.join(here, '..', '..', 'tools', 'webpage', 'serve.py'), webBuild, '0'],
  { stdio: ['ignore', 'pipe', 'inherit'] });
const origin = await new Promise((resolve, reject) => {
  let out = '';
  server.stdout.on('data', (chunk) => {
    out += chunk;
    const address = /http:\/\/[\d.]+:\d+/.exec(out);
    if (address) resolve(address[0]);
  });
  server.on('exit', (code) => reject(new Error(`serve.py ended (${code})`)));
});
console.log(`serving ${webBuild} on ${origin}`);

const browser = await launchChromium('vedo-life-');

// Every page fails the test on an error in its console; its warnings are kept.
const openPage = (context, { wait = true } = {}) =>
  openVedoPage(context, origin, { viewport: { width: 1280, height: 900 }, wait });
const echoLine = (rows) => (rows[rows.findIndex((r) => r.includes('Окно вводимого текста')) + 1] || '').trim();
async function endedWith(page) {
  await page.waitForFunction(() => VedoPage.hasEnded(), { timeout: 8000 }).catch(() => {});
  return (await screenText(page)).join('\n');
}

const LINE = 'ожы вады ол фадфа лвжво жыл фыда лфо вад ожфл';
const EXERCISE = 'ArrowRight Enter Enter Enter';
const TO_REGISTER = `${EXERCISE} "${LINE}" Escape Enter Escape Escape ArrowRight ArrowRight Enter ArrowDown Enter`;
const LIST = 'ArrowRight ArrowRight ArrowRight Enter ArrowDown ArrowDown Enter';
async function listed(page) {
  await page.reload();
  await ready(page);
  await pressAll(page, LIST);
  return screenText(page);
}

// What the server hands out: the page's files, and nothing else of the build.
async function served() {
  for (const name of ['CMakeCache.txt', 'build.ninja', 'src/', 'page-files.txt', 'glyph_table.txt', '../README.md']) {
    const response = await fetch(`${origin}/${name}`);
    check(response.status === 404, `the server answers 404 for ${name} (${response.status})`);
  }
  const first = await fetch(`${origin}/vedo.js`, { headers: { 'Accept-Encoding': 'identity' } });
  const tag = first.headers.get('etag');
  const bytes = Buffer.from(await first.arrayBuffer());
  check(first.status === 200 && first.headers.get('cache-control') === 'no-cache' && !!tag &&
    bytes.equals(fs.readFileSync(path.join(webBuild, 'vedo.js'))),
    `vedo.js comes whole, with Cache-Control: no-cache and an ETag (${first.headers.get('cache-control')}, ${tag})`);
  const again = await fetch(`${origin}/vedo.js`, { headers: { 'Accept-Encoding': 'identity', 'If-None-Match': tag } });
  check(again.status === 304, `asked again with its ETag, vedo.js is not sent again (${again.status})`);
  check((await fetch(`${origin}/vedo.wasm`)).headers.get('content-type') === 'application/wasm', 'vedo.wasm is application/wasm');
  // Node's fetch takes the gzip copy and unpacks it.
  const packed = await new Promise((resolve) => {
    import('node:http').then(({ default: http }) => http.get(`${origin}/vedo.wasm`,
      { headers: { 'Accept-Encoding': 'gzip' } }, (response) => {
        const parts = [];
        response.on('data', (part) => parts.push(part));
        response.on('end', () => resolve({ encoding: response.headers['content-encoding'], body: Buffer.concat(parts) }));
      }));
  });
  check(packed.encoding === 'gzip' && zlib.gunzipSync(packed.body).equals(fs.readFileSync(path.join(webBuild, 'vedo.wasm'))),
    `vedo.wasm is served from its gzip copy where the browser takes gzip (${packed.encoding})`);
}

// The HTML alone says what the page is and that it loads; without
// JavaScript it says that is needed; on a slow line the loading line
// shows at once and counts the bytes.
async function loading() {
  const html = fs.readFileSync(path.join(webBuild, 'index.html'), 'utf8');
  check(/<title>VEDO — клавиатурный тренажёр<\/title>/.test(html), 'the title says what the page is');
  check(/id="loading"[^>]*>VEDO загружается/.test(html), 'the loading line is in the HTML');
  check(/<noscript>[^]*JavaScript[^]*<\/noscript>/.test(html), 'a <noscript> line says JavaScript is needed');
  check(/rel="icon"[^>]*href="icon-192.png"/.test(html) && fs.readFileSync(path.join(webBuild, 'icon-192.png'))
    .subarray(1, 4).toString() === 'PNG', 'the favicon is a PNG of the build');

  const context = await browser.createBrowserContext();
  const quiet = await openPage(context, { wait: false });
  await quiet.setJavaScriptEnabled(false);
  await quiet.goto(origin + '/');
  const noScript = await quiet.evaluate(() => document.body.innerText.trim());
  check(noScript.includes('нужен JavaScript') && !noScript.includes('загружается'),
    `without JavaScript the page says it is needed, and no more (${noScript})`);
  await quiet.close();

  const page = await openPage(context, { wait: false });
  await page.cdp.send('Network.enable');
  await page.cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40,
    downloadThroughput: 1.4e6 / 8, uploadThroughput: 1.4e6 / 8 });
  const started = Date.now();
  page.goto(origin + '/').catch(() => {});
  await page.waitForFunction(() => {
    const line = document.getElementById('loading');
    return line && line.offsetHeight > 0 && line.innerText.includes('VEDO загружается');
  }, { polling: 20, timeout: 5000 });
  const shownAfter = Date.now() - started;
  check(shownAfter < 1500, `on a 1.4 Mbit/s line the loading line shows at once (${shownAfter} ms)`);
  await page.waitForFunction(() => /\d+ КБ/.test(document.getElementById('loaded').textContent),
    { polling: 50, timeout: 8000 }).catch(() => {});
  const counted = await page.evaluate(() => document.getElementById('loaded').textContent);
  check(/\d+ КБ/.test(counted), `the loading line counts the bytes so far (${counted})`);
  await ready(page, 60000);
  check(await page.evaluate(() => document.getElementById('loading').hidden), 'the loading line goes once VEDO runs');
  const hint = await page.evaluate(() => document.getElementById('hint').innerText);
  check(/клавиатур/.test(hint) && /F1/.test(hint), `below the screen a line tells how to use it (${hint})`);

  // A touch screen without a keyboard is told plainly that one is needed.
  const touch = await openPage(context, { wait: false });
  await touch.cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await touch.cdp.send('Emulation.setEmitTouchEventsForMouse', { enabled: true, configuration: 'mobile' });
  await touch.goto(origin + '/');
  await ready(touch);
  const touchHint = await touch.evaluate(() => document.getElementById('hint').innerText);
  check(/нужна настоящая клавиатура/.test(touchHint), `on a touch screen it says a keyboard is needed (${touchHint})`);
  await context.close();
}

// While an exercise runs or a result is not registered, a reload asks
// first; a reload refused keeps the exercise. Registered, it asks nothing.
async function beforeUnload() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  const dialogs = [];
  page.on('dialog', (dialog) => { dialogs.push(dialog.type()); dialog.dismiss(); });
  const stake = () => page.evaluate(() => VedoLife.workAtStake());
  check(!(await stake()), 'in the menu no work is at stake');
  await pressAll(page, `${EXERCISE} "ожы"`);
  check(await stake(), 'during an exercise work is at stake');
  await page.reload({ timeout: 2500 }).catch(() => {});
  check(dialogs.includes('beforeunload'), `a reload mid-exercise asks first (${dialogs.join(',') || 'no dialog'})`);
  const rows = await screenText(page);
  check(echoLine(rows) === 'ожы', `the reload refused, the exercise is still there (${echoLine(rows)})`);
  await pressAll(page, 'Escape');
  check(await stake(), 'a result shown and not registered is at stake');
  await pressAll(page, 'Enter Escape Escape ArrowRight ArrowRight Enter ArrowDown Enter "Ask" Enter');
  check(!(await stake()), 'once registered, nothing is at stake');
  dialogs.length = 0;
  await page.reload();
  await ready(page);
  check(dialogs.length === 0 && has(await screenText(page), 'Упражнения'), 'then a reload asks nothing');
  await context.close();
}

// The end screen starts again on a click; full screen from its button.
async function endAndFullScreen() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  await page.click('#fullscreen');
  await page.waitForFunction(() => !!document.fullscreenElement, { timeout: 3000 }).catch(() => {});
  check(await page.evaluate(() => !!document.fullscreenElement), '"Во весь экран" puts the page in full screen');
  await page.evaluate(() => document.exitFullscreen());
  await pressAll(page, 'ArrowLeft Enter');
  await endedWith(page);
  await Promise.all([page.waitForNavigation(), page.mouse.click(300, 300)]);
  await ready(page);
  check(has(await screenText(page), 'Упражнения'), 'a click on the end screen starts VEDO again');
  await context.close();
}

// The help in the page: the topics that speak of the terminal are shown as
// they hold in the browser.
async function help() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  await pressAll(page, 'Enter');
  check(has(await screenText(page), 'Знакомство с VEDO'), 'the introduction opens');
  await pressAll(page, 'Enter');
  const rows = await screenText(page);
  check(has(rows, 'С чего начать (в браузере)') && has(rows, 'ЙЦУКЕН без раскладки'),
    `"С чего начать" in the page is its browser variant (${rows[4].trim()})`);
  await context.close();
}

// After one visit the page starts with the network off; it can be installed.
async function offline() {
  // Not a private context: the browser offers no installing there.
  const context = browser.defaultBrowserContext();
  const page = await openPage(context);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    return names.length === 1 ? (await (await caches.open(names[0])).keys()).length : -names.length;
  });
  const files = fs.readFileSync(path.join(webBuild, 'page-files.txt'), 'utf8').split('\n').filter(Boolean).length - 1;
  check(cached === files, `one cache holds the page's ${files} files (${cached})`);
  const installable = await page.cdp.send('Page.getInstallabilityErrors').catch((error) => ({ failed: String(error) }));
  check(installable.installabilityErrors && installable.installabilityErrors.length === 0,
    `the page can be installed as an app (${JSON.stringify(installable)})`);
  await page.setOfflineMode(true);
  await page.reload();
  await ready(page);
  check(has(await screenText(page), 'Упражнения'), 'with the network off the page starts again');
  await page.setOfflineMode(false);
  await page.close();
}

// A new build replaces the kept files as a whole: the page that is open
// keeps its build; started again after VEDO ends, it has the new one, and
// only the new build is kept.
async function newBuild() {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'vedo-build-'));
  const names = fs.readFileSync(path.join(webBuild, 'page-files.txt'), 'utf8').split('\n').filter(Boolean);
  for (const name of names) fs.copyFileSync(path.join(webBuild, name), path.join(copy, name));
  fs.copyFileSync(path.join(webBuild, 'page-files.txt'), path.join(copy, 'page-files.txt'));
  const finish = (dir) => execFileSync('python3', [path.join(here, '..', '..', 'tools', 'webpage', 'finish_page.py'), dir,
    path.join(here, '..', '..', 'src', 'platform', 'web', 'page', 'service_worker.js'),
    ...names.filter((name) => name !== 'service_worker.js')]);
  finish(copy);
  const other = spawn('python3', [path.join(here, '..', '..', 'tools', 'webpage', 'serve.py'), copy, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve) => other.stdout.on('data', (chunk) => {
    const found = /http:\/\/[\d.]+:\d+/.exec(String(chunk));
    if (found) resolve(found[0]);
  }));
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, { wait: false });
    await page.goto(address + '/');
    await ready(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    fs.appendFileSync(path.join(copy, 'page.js'), '\nvar VedoNewBuild = true;\n');
    finish(copy);
    await page.reload();
    await ready(page);
    check(await page.evaluate(() => typeof VedoNewBuild === 'undefined'), 'a page started before the new build keeps its build');
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      while (!registration.waiting) await new Promise((resolve) => setTimeout(resolve, 50));
    });
    await pressAll(page, 'ArrowLeft Enter');
    await endedWith(page);
    await Promise.all([page.waitForNavigation(), press(page, 'Space', false)]);
    await ready(page);
    const after = await page.evaluate(async () => ({ fresh: typeof VedoNewBuild !== 'undefined', caches: (await caches.keys()).length }));
    check(after.fresh && after.caches === 1, `started again after VEDO ended, the page has the new build, and only it is kept (${JSON.stringify(after)})`);
  } finally {
    await context.close();
    other.kill();
    fs.rmSync(copy, { recursive: true, force: true });
  }
}

// Two tabs pressing Enter on the name in the same instant keep both records.
async function sameInstant() {
  const context = await browser.createBrowserContext();
  const first = await openPage(context);
  const second = await openPage(context);
  await pressAll(first, `${TO_REGISTER} "First"`);
  await pressAll(second, `${TO_REGISTER} "Second"`);
  // Slowed down, so that each tab's read, decision and replacement last
  // long enough for the other's to fall in between without the lock.
  for (const page of [first, second]) await page.cdp.send('Emulation.setCPUThrottlingRate', { rate: 20 });
  const enter = { type: 'keyDown', code: 'Enter', key: 'Enter', text: '\r' };
  await Promise.all([first.cdp.send('Input.dispatchKeyEvent', enter), second.cdp.send('Input.dispatchKeyEvent', enter)]);
  for (const page of [first, second]) await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', code: 'Enter', key: 'Enter' });
  await pause(300);
  await Promise.all([ready(first, 60000), ready(second, 60000)]);
  for (const page of [first, second]) await page.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const rows = await listed(first);
  check(has(rows, 'First') && has(rows, 'Second'), 'two tabs registering in the same instant keep both results');
  await context.close();
}

// With the switch on, a key types its letter of the Russian layout,
// whatever the system's layout says; the switch is remembered.
async function russianKeys() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  await page.click('#russian-keys');
  await pressAll(page, EXERCISE);
  await press(page, { code: 'KeyE', key: 'e', modifiers: 0 });
  await press(page, { code: 'KeyE', key: 'E', modifiers: SHIFT });
  await press(page, { code: 'Semicolon', key: ';', modifiers: 0 });
  const echo = echoLine(await screenText(page));
  check(echo === 'уУж', `with "ЙЦУКЕН без раскладки" KeyE types у, Shift+KeyE У, Semicolon ж (${echo})`);
  page.on('dialog', (dialog) => dialog.accept());
  await page.reload();
  await ready(page);
  check(await page.evaluate(() => document.getElementById('russian-keys').checked), 'the switch is remembered');
  await page.click('#russian-keys');
  await pressAll(page, EXERCISE);
  await press(page, { code: 'KeyE', key: 'e', modifiers: 0 });
  check(echoLine(await screenText(page)) === 'e', 'switched off, the layout\'s character is typed');
  await context.close();
}

// The stored records, as the page keeps them.
function storeRecords(page, records) {
  return page.evaluate((records) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/home/vedo', 21);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      for (const [key, value] of records) {
        if (value.timestamp === 'now') value.timestamp = new Date();
        if (Array.isArray(value.contents)) value.contents = new Uint8Array(value.contents);
        store.put(value, key);
      }
      transaction.oncomplete = () => { request.result.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
  }), records);
}
const storedKeys = (page) => page.evaluate(() => new Promise((resolve) => {
  const request = indexedDB.open('/home/vedo', 21);
  request.onsuccess = () => {
    const keys = request.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').getAllKeys();
    keys.onsuccess = () => { request.result.close(); resolve(keys.result); };
  };
}));

// Over the storage's quota, registering is Runtime error 101 as on a full
// disk, and nothing half-saved is left; a register saved before stays.
// (Chromium takes a quota override only before the origin's storage is
// first used, so the refused save of an existing register is a put that
// throws the browser's QuotaExceededError.)
async function quota() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, { wait: false });
  await page.cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1000 });
  await page.goto(origin + '/');
  await ready(page);
  await pressAll(page, `${TO_REGISTER} "Over" Enter`);
  const end = await endedWith(page);
  check(end.includes('Runtime error 101'), `over the quota, registering ends in Runtime error 101 (${(end.match(/Runtime error[^\n]*/) || ['none'])[0].trim()})`);
  check(page.warnings.some((w) => /cannot be saved/.test(w) && /QuotaExceededError/.test(w)),
    `the refused save is told in the console (${page.warnings.join(' | ')})`);
  check((await storedKeys(page)).length === 0, 'nothing half-saved is left in the storage');
  const rows = await listed(page);
  check(has(rows, 'не найден'), 'started again, the page says there is no register yet');
  await context.close();

  const second = await browser.createBrowserContext();
  const full = await openPage(second);
  await pressAll(full, `${TO_REGISTER} "Before" Enter`);
  await full.reload();
  await ready(full);
  await full.evaluate(() => {
    IDBObjectStore.prototype.put = function () {
      throw new DOMException('The quota is used up', 'QuotaExceededError');
    };
  });
  await pressAll(full, `${TO_REGISTER} "Again" Enter`);
  const refused = await endedWith(full);
  check(refused.includes('Runtime error 101'), `a storage that refuses the new register: Runtime error 101${refused.includes('Runtime error 101') ? '' : '\n' + refused}`);
  const keys = await storedKeys(full);
  check(!keys.some((key) => key.includes('.vedo-new-')), `no temporary is left in the storage (${keys.join(', ')})`);
  const kept = await listed(full);
  check(kept.filter((row) => /Before\s+\d+/.test(row)).length === 1 && !has(kept, 'Again'),
    'the register saved before is kept as it was');
  await second.close();
}

// Records the page did not write are skipped with one warning, and the
// register goes on; a folder in the register's place is Runtime error 5,
// and the end screen offers to clear the stored register.
async function strangeRecords() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  await storeRecords(page, [
    ['/home/vedo/not-a-date', { timestamp: 'yesterday', mode: 0o100644, contents: [1, 2] }],
    ['/home/vedo/no-contents', { timestamp: 'now', mode: 0o100644, contents: null }],
    ['/home/vedo/no-mode', { timestamp: 'now', mode: 0, contents: [1] }],
    ['/home/vedo/not-an-object', 42],
    ['/elsewhere/file', { timestamp: 'now', mode: 0o100644, contents: [1] }],
  ]);
  await page.reload();
  await ready(page);
  // Registered, the results submenu is still open: the list is the next entry.
  await pressAll(page, `${TO_REGISTER} "Strange" Enter ArrowDown Enter`);
  check(has(await screenText(page), 'Strange'), 'with records the page did not write, the register is written and listed');
  const skipped = page.warnings.filter((w) => /cannot be used/.test(w));
  check(skipped.length === 1 && ['not-a-date', 'no-contents', 'no-mode', 'not-an-object', 'elsewhere']
    .every((name) => skipped[0].includes(name)), `they are skipped with one warning (${skipped.join(' | ')})`);
  check(has(await listed(page), 'Strange'), 'and after a reload too');

  await storeRecords(page, [['/home/vedo/vedo.res', { timestamp: 'now', mode: 0o040755 }]]);
  await page.reload();
  await ready(page);
  await pressAll(page, `${EXERCISE} "ожы" Escape Enter Escape Escape ArrowRight ArrowRight Enter ArrowDown Enter "Dir" Enter`);
  const end = await endedWith(page);
  check(end.includes('Runtime error 5') && end.includes('vedo.res'),
    `a folder for the register is Runtime error 5 (${(end.match(/Runtime error[^\n]*/) || ['none'])[0].trim()})`);
  check(await page.evaluate(() => !document.getElementById('clear-results').hidden),
    'the end screen offers to clear the stored results');
  page.on('dialog', (dialog) => dialog.accept());
  await Promise.all([page.waitForNavigation(), page.click('#clear-results')]);
  await ready(page);
  await pressAll(page, `${TO_REGISTER} "New" Enter`);
  const after = await listed(page);
  check(has(after, 'New') && !has(after, 'Strange'), 'cleared, a new register is written and listed');
  await context.close();
}

// The page's bytes, before and after gzip, into the benchmark figures.
function bytes() {
  const names = fs.readFileSync(path.join(webBuild, 'page-files.txt'), 'utf8').split('\n').filter(Boolean);
  const plain = names.reduce((sum, name) => sum + fs.statSync(path.join(webBuild, name)).size, 0);
  const packed = names.reduce((sum, name) => sum + fs.statSync(path.join(webBuild, name + '.gz')).size, 0);
  const file = path.join(webBuild, 'web-bench.json');
  const figures = fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : {};
  Object.assign(figures, { servedFiles: names.length, servedBytes: plain, servedGzipBytes: packed });
  fs.writeFileSync(file, JSON.stringify(figures, null, 2) + '\n');
  console.log('benchmarks', JSON.stringify({ servedFiles: names.length, servedBytes: plain, servedGzipBytes: packed }));
}

// VEDO_LIFE_ONLY=quota,help runs only those (while working on one).
const only = (process.env.VEDO_LIFE_ONLY || '').split(',').filter(Boolean);
try {
  for (const part of [served, loading, beforeUnload, endAndFullScreen, help, offline, newBuild, sameInstant, russianKeys,
    quota, strangeRecords]) {
    if (!only.length || only.includes(part.name)) await part();
  }
  bytes();
} catch (error) {
  check(false, `the page's life test ran through: ${error.stack || error}`);
} finally {
  await browser.closeAndRemoveProfile();
  server.kill();
}
finish((count) => `${count} life check(s) failed`, 'all life checks passed');
