// The web page in the system's headless Chromium, driven through the
// DevTools protocol with real key events: a learner's session (exercise,
// results, register, reload, register list), the end of the program, bad
// input, the same cells as the scripted console for a table of key
// sequences, and the page's benchmarks.
//
// Usage: node web_test.mjs NATIVE_BUILD WEB_BUILD
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { check, finish, has, launchChromium, openPage as openVedoPage, parsePresses, press, pressAll, ready,
  screenText, serveBuild } from './page_session.mjs';

const [nativeBuild, webBuild] = process.argv.slice(2).map((p) => path.resolve(p));
const here = path.dirname(new URL(import.meta.url).pathname);

const server = await serveBuild(webBuild);
const origin = server.origin;
console.log(`serving ${webBuild} on ${origin}`);
const browser = await launchChromium('vedo-chromium-');

// Every page fails the test on an error in its console.
const openPage = (context, query = '') =>
  openVedoPage(context, origin, { viewport: { width: 1280, height: 800 }, query });

const cellsOf = (page) => page.evaluate(() => VedoPage.cells());

// The first row exercise's first line, as the exercise shows it.
const LINE = 'ожы вады ол фадфа лвжво жыл фыда лфо вад ожфл';
const LINE_ONE_WRONG = LINE.slice(0, -1) + 'к';

async function session() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  check(has(await screenText(page), 'Упражнения'), 'the menu comes up');
  const shape = await page.evaluate(() => {
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    return { w: canvas.width, h: canvas.height, x: canvas.left, y: canvas.top,
      cursor: getComputedStyle(document.getElementById('canvas')).cursor };
  });
  check(shape.w === 1280 && shape.h === 800 && shape.x === 0 && shape.y === 0,
    `1280 × 800 window: the screen at twice its size (${shape.w} × ${shape.h} at ${shape.x},${shape.y})`);
  check(shape.cursor === 'none', 'no system mouse cursor over the screen');

  // Bad input: an unknown key changes nothing and sounds nothing.
  const before = await cellsOf(page);
  const { tones, frames } = await page.evaluate(() => VedoPage.stats());
  await press(page, { code: 'F13', key: 'F13', modifiers: 0 });
  await press(page, { code: 'AudioVolumeUp', key: 'AudioVolumeUp', modifiers: 0 });
  check(JSON.stringify(await cellsOf(page)) === JSON.stringify(before) &&
    (await page.evaluate(() => VedoPage.stats())).tones === tones, 'an unknown key is dropped silently');
  check((await page.evaluate(() => VedoPage.stats())).frames === frames, 'a key that changes nothing draws no frame');
  const drawnBefore = (await page.evaluate(() => VedoPage.stats())).cellsDrawn;
  await press(page, 'ArrowRight');
  const drawn = (await page.evaluate(() => VedoPage.stats())).cellsDrawn - drawnBefore;
  check(drawn > 0 && drawn < 4000, `a step along the menu bar redraws only the cells that changed (${drawn})`);
  await press(page, 'ArrowLeft');

  // In the background and back: the same screen, and it answers keys.
  const other = await context.newPage();
  await other.bringToFront();
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await page.bringToFront();
  check(JSON.stringify(await cellsOf(page)) === JSON.stringify(before), 'a page left in the background keeps its screen');
  await other.close();


  await pressAll(page, parsePresses('ArrowRight Enter Enter Enter'));
  check(has(await screenText(page), LINE), 'the first row exercise shows its line');
  await pressAll(page, parsePresses(`"${LINE_ONE_WRONG}"`));
  check(has(await screenText(page), LINE_ONE_WRONG), 'the line typed is echoed');
  await press(page, 'Escape');
  const results = await screenText(page);
  const figure = (label) => {
    const row = results.find((r) => r.includes(label));
    return row ? Number((row.split(label)[1].match(/\d+/) || [])[0]) : NaN;
  };
  check(has(results, 'Результаты') && figure('символов') === 45 && figure('ошибок') === 1,
    `the results window, read from the cells: 45 characters, 1 error (${figure('символов')}, ${figure('ошибок')})`);
  check(has(results, 'Частота ошибок по символам'), 'the error chart is shown');

  await pressAll(page, parsePresses('Enter Escape Escape ArrowRight ArrowRight Enter ArrowDown Enter'));
  check(has(await screenText(page), 'Ваше имя'), 'the register asks for the name');
  const cursorStyle = await page.evaluate(() => {
    const style = getComputedStyle(document.getElementById('cursor'));
    return { display: style.display, animation: style.animationName, height: style.height };
  });
  check(cursorStyle.display === 'block' && cursorStyle.animation === 'blink',
    `the name's field shows a blinking cursor (${JSON.stringify(cursorStyle)})`);
  await press(page, 'Insert');
  const overtype = await page.evaluate(() => getComputedStyle(document.getElementById('cursor')).height);
  await press(page, 'Insert');
  check(parseFloat(overtype) < parseFloat(cursorStyle.height),
    `the insert cursor is taller than the overtype one (${cursorStyle.height}, ${overtype})`);
  await pressAll(page, parsePresses('"Web" Enter'));


  const keyToPaint = (await page.evaluate(() => VedoPage.stats())).keyToPaintMs;
  await page.reload();
  await ready(page);
  await pressAll(page, parsePresses('ArrowRight ArrowRight ArrowRight Enter ArrowDown ArrowDown Enter'));
  const listed = await screenText(page);
  check(listed.some((row) => /Web\s+\d+\s+\d+\s+1\b/.test(row)),
    'after a reload the register lists the result (name, points, speed, 1 error)');
  await page.screenshot({ path: path.join(webBuild, 'test-web.png') });

  // A tiny window shows the whole screen scaled down.
  await page.setViewport({ width: 200, height: 100 });
  await new Promise((resolve) => setTimeout(resolve, 200));
  const small = await page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    return { w: box.width, h: box.height, x: box.left, y: box.top };
  });
  check(Math.abs(small.w - 160) < 1 && Math.abs(small.h - 100) < 1 && Math.abs(small.x - 20) < 1,
    `a 200 × 100 window shows the screen at 160 × 100, centred (${small.w} × ${small.h} at ${small.x})`);
  await page.screenshot({ path: path.join(webBuild, 'test-web-small.png') });
  await page.setViewport({ width: 1280, height: 800 });

  keyToPaint.push(...(await page.evaluate(() => VedoPage.stats())).keyToPaintMs);

  // The keys the browser would take for itself are kept from it.
  await page.evaluate(() => {
    window.kept = {};
    window.addEventListener('keydown', (event) => { window.kept[event.code] = event.defaultPrevented; });
  });
  const browserKeys = ['F1', 'Tab', 'Backspace', 'AltLeft', 'ArrowDown', 'PageUp', 'PageDown', 'Space'];
  for (const code of browserKeys) {
    await press(page, { code, key: code === 'AltLeft' ? 'Alt' : code === 'Space' ? ' ' : code, modifiers: 0 });
  }
  const kept = await page.evaluate(() => window.kept);
  check(browserKeys.every((code) => kept[code] === true), `F1, Tab, Backspace, Alt, the arrows, PgUp/PgDn and Space are kept from the browser (${JSON.stringify(kept)})`);
  await context.close();
  return keyToPaint;
}

// " Выход " and Ctrl-Break end the program; the page says so and starts it
// again on a key.
async function endings() {
  for (const [how, keys] of [['the exit entry', 'ArrowLeft Enter'], ['Ctrl-Break (Ctrl+Pause)', 'ArrowRight Enter Enter Enter Ctrl+Pause'],
    ['Ctrl-Break (Ctrl-\\)', 'ArrowRight Enter Enter Enter Ctrl+Backslash']]) {
    const context = await browser.createBrowserContext();
    const page = await openPage(context);
    await pressAll(page, parsePresses(keys));
    await page.waitForFunction(() => VedoPage.hasEnded(), { timeout: 5000 }).catch(() => {});
    const rows = await screenText(page);
    check(await page.evaluate(() => VedoPage.hasEnded()) && has(rows, 'Работа VEDO закончена'),
      `after ${how} the page says VEDO has ended`);
    check(rows[12].trim() === '', `after ${how} the page shows no error (${rows[12].trim()})`);
    await Promise.all([page.waitForNavigation(), press(page, 'Space', false)]);
    await ready(page);
    check(has(await screenText(page), 'Упражнения'), `after ${how} a key starts VEDO again`);
    await context.close();
  }
}

// With the error bell on, a wrong key sounds the speaker.
async function speaker() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  await pressAll(page, parsePresses('ArrowRight ArrowRight Enter'));
  for (let i = 0; i < 12 && !(await screenText(page))[24].includes('звуковым сигналом'); ++i) await press(page, 'ArrowDown');
  await pressAll(page, parsePresses('Enter Escape Escape ArrowLeft Enter Enter Enter "ожк"'));
  const stats = await page.evaluate(() => VedoPage.stats());
  check(stats.tones > 0, `a wrong key with the error bell on sounds the speaker (${stats.tones} tones)`);
  await context.close();
}

// The mouse: a click on " Выход " ends the program.
async function mouseExit() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  const bar = (await screenText(page))[1];
  const column = bar.indexOf('Выход') + 2;
  await page.mouse.click((column - 0.5) * 16, 1.5 * 32);
  await page.waitForFunction(() => VedoPage.hasEnded(), { timeout: 5000 }).catch(() => {});
  check(await page.evaluate(() => VedoPage.hasEnded()), 'a click on " Выход " ends the program');
  await context.close();
}

// A register that cannot be made (a folder of its name) is a run-time
// error; the page shows its message.
async function runError() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  // Made in the browser's storage, where the program looks before it opens the register.
  await page.evaluate(() => {
    FS.mkdir('/home/vedo/vedo.res');
    return new Promise((resolve) => FS.syncfs(false, resolve));
  });
  await pressAll(page, parsePresses('ArrowRight Enter Enter Enter "ожы" Escape Enter Escape Escape ArrowRight ArrowRight Enter ArrowDown Enter Enter'));
  await page.waitForFunction(() => VedoPage.hasEnded(), { timeout: 5000 }).catch(() => {});
  const rows = await screenText(page);
  check(has(rows, 'Работа VEDO закончена') && has(rows, 'Runtime error') && has(rows, 'vedo.res'),
    `after a run-time error the page shows its message (${rows.find((r) => r.includes('Runtime')) || 'none'})`);
  await context.close();
}

// A paste is typed ahead: the fifteen keys the buffer holds, no more.
async function paste() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  await pressAll(page, parsePresses('ArrowRight Enter Enter Enter'));
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, LINE);
  await new Promise((resolve) => setTimeout(resolve, 500));
  await ready(page);
  const rows = await screenText(page);
  const echo = rows[rows.findIndex((r) => r.includes('Окно вводимого текста')) + 1] || '';
  check(echo.trim() === LINE.slice(0, 15), `a paste types its first fifteen keys (${echo.trim()})`);
  await context.close();
}

// Two tabs of the page share one register: what each registers is kept.
async function twoTabs() {
  const context = await browser.createBrowserContext();
  const first = await openPage(context);
  const second = await openPage(context);
  const register = (name) => parsePresses(`ArrowRight Enter Enter Enter "${LINE_ONE_WRONG}" Escape Enter Escape Escape ` +
    `ArrowRight ArrowRight Enter ArrowDown Enter "${name}" Enter`);
  await pressAll(first, register('First'));
  await pressAll(second, register('Second'));
  await first.reload();
  await ready(first);
  await pressAll(first, parsePresses('ArrowRight ArrowRight ArrowRight Enter ArrowDown ArrowDown Enter'));
  const listed = await screenText(first);
  check(has(listed, 'First') && has(listed, 'Second'), 'two tabs register one after the other: both results are kept');
  await context.close();
}

// The same presses on the scripted console and in the page.
async function sameCells() {
  const table = fs.readFileSync(path.join(here, 'key_sequences.txt'), 'utf8');
  for (const line of table.split('\n')) {
    if (!line.trim() || line.startsWith('#')) continue;
    const name = line.slice(0, line.indexOf(':'));
    const presses = parsePresses(line.slice(line.indexOf(':') + 1));
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vedo-cells-'));
    const input = presses.map((p) => `${p.code}\t${p.key}\t${p.modifiers}`).join('\n') + '\n';
    const native = JSON.parse(execFileSync(path.join(nativeBuild, 'bin', 'vedo_key_cells'), { cwd: work, input }));
    fs.rmSync(work, { recursive: true });

    const context = await browser.createBrowserContext();
    const page = await openPage(context, '?clock=pauses');
    await pressAll(page, presses);
    const web = await page.evaluate(() => VedoPage.cellsAtWait());
    const rows = await screenText(page);
    await context.close();
    const differ = [];
    for (let i = 0; i < 4000; ++i) {
      if (native[2 * i] !== web[2 * i] || native[2 * i + 1] !== web[2 * i + 1]) differ.push(i);
    }
    check(differ.length === 0, `${name}: the same cells as the scripted console` +
      (differ.length ? ` (${differ.length} differ, first at column ${differ[0] % 80 + 1} row ${Math.floor(differ[0] / 80) + 1}:` +
        ` ${native[2 * differ[0]]}/${native[2 * differ[0] + 1]} natively, ${web[2 * differ[0]]}/${web[2 * differ[0] + 1]} in the page)` : ''));
    if (differ.length) console.log(rows.join('\n'));
  }
}

// Benchmarks, not pass or fail: the figures for the README.
async function benchmarks(keyToPaint) {
  const sorted = [...keyToPaint].sort((a, b) => a - b);
  const median = sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  await page.cdp.send('Performance.enable');
  const taskTime = async () => (await page.cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const start = await taskTime();
  const startFrames = (await page.evaluate(() => VedoPage.stats())).frames;
  await new Promise((resolve) => setTimeout(resolve, 10000));
  const idleCpu = (await taskTime() - start) / 10;
  const idleFrames = (await page.evaluate(() => VedoPage.stats())).frames - startFrames;
  await context.close();
  const size = ['vedo.wasm', 'vedo.js', 'vedo.data', 'index.html', 'page.js', 'font.js']
    .reduce((sum, name) => sum + fs.statSync(path.join(webBuild, name)).size, 0);
  const figures = {
    keyToPaintMedianMs: Number(median.toFixed(2)), keys: sorted.length,
    idleCpuPercent: Number((idleCpu * 100).toFixed(3)), idleFrames, pageBytes: size,
  };
  console.log('benchmarks', JSON.stringify(figures));
  fs.writeFileSync(path.join(webBuild, 'web-bench.json'), JSON.stringify(figures, null, 2) + '\n');
  check(idleFrames === 0, 'no frames while the program waits for a key');
}

try {
  const keyToPaint = await session();
  await endings();
  await mouseExit();
  await speaker();
  await runError();
  await paste();
  await twoTabs();
  await sameCells();
  await benchmarks(keyToPaint);
} catch (error) {
  check(false, `the web test ran through: ${error.stack || error}`);
} finally {
  await browser.closeAndRemoveProfile();
  server.close();
}
finish((count) => `${count} web check(s) failed`, 'all web checks passed');
