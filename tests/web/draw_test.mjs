// How the web page draws and tells the screen, in the system's headless
// Chromium: the cell size chosen for each window and pixel density, the
// glyphs' pixels all in the 16 colours, the mouse in cells at every size,
// the same cells as the scripted console at every size, the screen's text
// and announcements in the accessibility tree, the speaker's audio asleep
// while silent; and the benchmarks of drawing and waiting, added to
// build-web/web-bench.json.
//
// Usage: node draw_test.mjs NATIVE_BUILD WEB_BUILD
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { CTRL, check, finish, launchChromium, openPage as openVedoPage, parsePresses, press, pressAll, screenText,
  serveBuild, typed } from './page_session.mjs';

const [nativeBuild, webBuild] = process.argv.slice(2).map((p) => path.resolve(p));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A page that draws one glyph on a canvas for each key, timed as the
// page times its frames: the floor that the page's latency is held to.
const ONE_GLYPH = `<!doctype html><meta charset="utf-8"><canvas id="c" width="8" height="16"></canvas><script>
const context = document.getElementById('c').getContext('2d', { alpha: false });
const image = context.createImageData(8, 16), pixels = new Uint32Array(image.data.buffer);
const times = [], since = [], channel = new MessageChannel();
channel.port1.onmessage = () => times.push(performance.now() - since.shift());
let glyph = 0;
window.addEventListener('keydown', (event) => {
  event.preventDefault();
  glyph = (glyph + 1) & 0xFF;
  for (let i = 0; i < 128; ++i) pixels[i] = (glyph >> (i & 7)) & 1 ? 0xFFAAAAAA : 0xFF000000;
  context.putImageData(image, 0, 0);
  since.push(event.timeStamp);
  requestAnimationFrame(() => channel.port2.postMessage(0));
});
window.presented = () => times.slice();
</script>`;

const server = await serveBuild(webBuild, { '/one-glyph.html': ONE_GLYPH });
const origin = server.origin;
const browser = await launchChromium('vedo-chromium-');

const openPage = (context, viewport, query = '') => openVedoPage(context, origin, { viewport, query });

// The first row exercise's first line.
const LINE = 'ожы вады ол фадфа лвжво жыл фыда лфо вад ожфл';
const LINE_ONE_WRONG = LINE.slice(0, -1) + 'к';

// Windows of CSS pixels and device pixel ratios, and the cell each must
// draw in (none: the smallest, scaled down).
const WINDOWS = [
  { width: 640, height: 400, deviceScaleFactor: 1, cell: '8x16' },
  { width: 1280, height: 720, deviceScaleFactor: 1, cell: '14x28' },
  { width: 1366, height: 768, deviceScaleFactor: 1, cell: '14x28' },
  { width: 1920, height: 1080, deviceScaleFactor: 1, cell: '16x32' },
  { width: 800, height: 600, deviceScaleFactor: 1, cell: '10x20' },
  { width: 683, height: 384, deviceScaleFactor: 1, cell: '8x14' },
  { width: 1280, height: 720, deviceScaleFactor: 2, cell: '16x32' },
  // 1280 × 720 at 125 % zoom.
  { width: 1024, height: 576, deviceScaleFactor: 1.25, cell: '14x28' },
  { width: 480, height: 300, deviceScaleFactor: 1, cell: '6x12' },
  { width: 200, height: 100, deviceScaleFactor: 1, cell: null },
];
const windowName = (w) => `${w.width} × ${w.height}${w.deviceScaleFactor !== 1 ? ` at DPR ${w.deviceScaleFactor}` : ''}`;

// What the page draws in, and where the canvas stands in device pixels.
const drawnAt = (page) => page.evaluate(() => {
  const box = document.getElementById('canvas').getBoundingClientRect();
  const canvas = document.getElementById('canvas');
  const ratio = window.devicePixelRatio;
  const current = VedoScreenSize.current();
  return { cell: `${current.width}x${current.height}`, scale: current.scale, ratio,
    canvas: { width: canvas.width, height: canvas.height },
    device: { left: box.left * ratio, top: box.top * ratio, width: box.width * ratio, height: box.height * ratio } };
});
const near = (a, b) => Math.abs(a - b) < 0.01;

// The screenshot's pixels of the screen, decoded in a page of its own.
let decoder = null;
async function offPalettePixels(page, at) {
  const png = await page.screenshot({ encoding: 'base64', captureBeyondViewport: false });
  if (!decoder) decoder = await (await browser.createBrowserContext()).newPage();
  return decoder.evaluate(async (png, box) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const left = Math.round(box.left), top = Math.round(box.top);
    const data = context.getImageData(left, top, Math.round(box.width), Math.round(box.height)).data;
    const palette = new Set(['000000', '0000aa', '00aa00', '00aaaa', 'aa0000', 'aa00aa', 'aa5500', 'aaaaaa',
      '555555', '5555ff', '55ff55', '55ffff', 'ff5555', 'ff55ff', 'ffff55', 'ffffff']);
    let off = 0, first = '';
    for (let i = 0; i < data.length; i += 4) {
      const hex = [data[i], data[i + 1], data[i + 2]].map((v) => v.toString(16).padStart(2, '0')).join('');
      if (!palette.has(hex)) { if (!off) first = `${hex} at ${(i / 4) % Math.round(box.width)},${Math.floor(i / 4 / Math.round(box.width))}`; ++off; }
    }
    return { off, first, pixels: data.length / 4, width: image.width, height: image.height };
  }, png, at.device);
}

// The cell chosen for every window; whole device pixels, one canvas pixel
// to each; only the 16 colours; the mouse in cells.
async function sizes() {
  const context = await browser.createBrowserContext();
  const chosen = {};
  for (const w of WINDOWS) {
    const page = await openPage(context, w);
    // The help viewer: text, frames and the menu's colours on the screen.
    await pressAll(page, parsePresses('F1'));
    const at = await drawnAt(page);
    chosen[windowName(w)] = w.cell ? at.cell : `${at.cell} scaled ${at.scale.toFixed(3)}`;
    if (w.cell) {
      const whole = near(at.device.width, at.canvas.width) && near(at.device.height, at.canvas.height) &&
        near(at.device.left, Math.round(at.device.left)) && near(at.device.top, Math.round(at.device.top));
      check(at.cell === w.cell && at.scale === 1 && whole,
        `${windowName(w)}: the screen in ${w.cell}, ${80 * parseInt(w.cell)} × ${25 * parseInt(w.cell.split('x')[1])} device pixels at whole pixels ` +
        `(${at.cell}, canvas ${at.canvas.width} × ${at.canvas.height}, shown ${at.device.width} × ${at.device.height} at ${at.device.left},${at.device.top})`);
      const pixels = await offPalettePixels(page, at);
      check(pixels.off === 0, `${windowName(w)}: every pixel of the screen in the 16 colours (${pixels.off} of ${pixels.pixels} not${pixels.first ? ', first ' + pixels.first : ''})`);
    } else {
      const fits = at.device.width <= w.width * w.deviceScaleFactor + 0.5 && at.device.height <= w.height * w.deviceScaleFactor + 0.5;
      check(at.cell === '6x12' && at.scale < 1 && fits,
        `${windowName(w)}: below the smallest size, the 6 × 12 screen scaled down to fit (${at.cell} at ${at.scale.toFixed(3)})`);
    }
    await page.close();
  }
  console.log('cell size chosen', JSON.stringify(chosen));

  // Zoom and a new density draw anew, in the size they call for, at whole
  // device pixels still. (Chromium's emulated density fires no event of its
  // own, so the density is changed with the window here, as a move to
  // another screen does it.)
  const page = await openPage(context, { width: 1280, height: 720, deviceScaleFactor: 1 });
  for (const w of [{ width: 853, height: 480, deviceScaleFactor: 1.5, cell: '14x28', what: '150 % zoom' },
    { width: 1164, height: 655, deviceScaleFactor: 1.1, cell: '14x28', what: '110 % zoom' },
    { width: 1279, height: 720, deviceScaleFactor: 2, cell: '16x32', what: 'a screen of density 2' },
    { width: 640, height: 360, deviceScaleFactor: 1, cell: '8x14', what: 'a smaller window' }]) {
    await page.setViewport(w);
    await sleep(300);
    const at = await drawnAt(page);
    const pixels = await offPalettePixels(page, at);
    check(at.cell === w.cell && Math.abs(at.device.width - at.canvas.width) < 0.5 && pixels.off === 0,
      `after ${w.what} the screen is drawn anew in ${w.cell}, at whole pixels in the 16 colours ` +
      `(${at.cell}, ${at.device.width.toFixed(2)} device pixels wide, ${pixels.off} pixels off the palette)`);
  }
  await page.close();

  // The mouse in cells at several sizes: a click on " Выход " ends the program.
  for (const w of [WINDOWS[1], WINDOWS[5], WINDOWS[7], WINDOWS[9]]) {
    const page = await openPage(context, w);
    const bar = (await screenText(page))[1];
    const column = bar.indexOf('Выход') + 2;
    const box = await page.evaluate(() => {
      const b = document.getElementById('canvas').getBoundingClientRect();
      return { left: b.left, top: b.top, width: b.width, height: b.height };
    });
    await page.mouse.click(box.left + (column - 0.5) * box.width / 80, box.top + 1.5 * box.height / 25);
    await page.waitForFunction(() => VedoPage.hasEnded(), { timeout: 5000 }).catch(() => {});
    check(await page.evaluate(() => VedoPage.hasEnded()), `${windowName(w)}: a click on " Выход " ends the program`);
    await page.close();
  }
  await context.close();
  return chosen;
}

// The same cells as the scripted console, at every size: the menu, an
// exercise with errors, the help viewer paged with the named keys, F2-F9.
const PARITY = 'F2 F3 F4 F5 F6 F7 F8 F9 ArrowRight Enter Enter Enter "ожы вадк" Escape Enter Escape Escape ' +
  'F1 PageDown PageDown PageUp End Home Insert Delete ArrowDown Enter PageDown End PageUp';
async function parity() {
  const presses = parsePresses(PARITY);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vedo-cells-'));
  const input = presses.map((p) => `${p.code}\t${p.key}\t${p.modifiers}`).join('\n') + '\n';
  const native = JSON.parse(execFileSync(path.join(nativeBuild, 'bin', 'vedo_key_cells'), { cwd: work, input }));
  fs.rmSync(work, { recursive: true });
  const cells = new Set();
  for (const w of [{ width: 480, height: 300 }, { width: 640, height: 350 }, { width: 640, height: 400 },
    { width: 800, height: 500 }, { width: 880, height: 550 }, { width: 960, height: 600 },
    { width: 1120, height: 700 }, { width: 1280, height: 800 }, { width: 200, height: 100 }]) {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, w, '?clock=pauses');
    await pressAll(page, presses);
    const web = await page.evaluate(() => VedoPage.cellsAtWait());
    const at = await drawnAt(page);
    cells.add(at.cell);
    await context.close();
    let differ = 0;
    for (let i = 0; i < 4000; ++i) if (native[2 * i] !== web[2 * i] || native[2 * i + 1] !== web[2 * i + 1]) ++differ;
    check(differ === 0, `${at.cell}${at.scale < 1 ? ' scaled' : ''}: the named keys, an exercise and the help give the same cells as the scripted console (${differ} differ)`);
  }
  check(cells.size === 8, `the comparison ran at all 8 cell sizes (${[...cells].join(', ')})`);
}

// The accessibility tree: the canvas named, the rows of the screen as
// text, and the announcements.
async function accessibility() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, { width: 1280, height: 720 });
  const names = async () => {
    await sleep(100);
    const { nodes } = await page.cdp.send('Accessibility.getFullAXTree');
    return nodes.filter((n) => !n.ignored).map((n) => (n.name && n.name.value) || '');
  };
  const news = () => page.evaluate(() => Array.from(document.getElementById('screen-news').children, (p) => p.textContent));
  let tree = await names();
  check(tree.some((n) => n.startsWith('Экран VEDO')), 'the canvas has an accessible name');
  check(tree.some((n) => n.includes('Упражнения')), 'the menu bar is in the accessibility tree');
  await pressAll(page, parsePresses('ArrowRight'));
  const helpRow = (await screenText(page))[24].trim();
  check((await news()).includes(helpRow), `the help row is announced when it changes (${helpRow})`);
  await pressAll(page, parsePresses('Enter Enter Enter'));
  tree = await names();
  check(tree.some((n) => n.includes(LINE)), 'the accessibility tree holds the sample line');
  check((await news()).includes('Строка: ' + LINE), 'the line to type is announced');
  await pressAll(page, parsePresses('"ож" "в"'));
  check((await news()).includes('Нужно: ы'), `after a wrong key the character due is announced (${(await news()).slice(-1)})`);
  await pressAll(page, parsePresses(`"ы${LINE_ONE_WRONG.slice(3)}" Escape`));
  const figures = /символов 45, ошибок 2, время [\d.]+ сек, скорость \d+ слов\/мин, очков \d+/;
  tree = await names();
  check(tree.some((n) => figures.test(n)), `the accessibility tree holds the results' figures (${tree.find((n) => n.includes('символов 45')) || 'none'})`);
  check(tree.some((n) => /символов\s+45/.test(n)) && tree.some((n) => /ошибок\s+2/.test(n)), 'the results window\'s rows are in the screen\'s text');
  await context.close();
}

// The speaker's audio context sleeps while the speaker is off.
async function speakerAsleep() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, { width: 1280, height: 720 });
  await pressAll(page, parsePresses('ArrowRight ArrowRight Enter'));
  for (let i = 0; i < 12 && !(await screenText(page))[24].includes('звуковым сигналом'); ++i) await press(page, 'ArrowDown');
  await pressAll(page, parsePresses('Enter Escape Escape ArrowLeft Enter Enter Enter "ож"'));
  await sleep(300);
  check(await page.evaluate(() => VedoPage.audioState()) === 'suspended', 'after keys but no tone the audio context is suspended');
  await press(page, typed('к'));
  await sleep(500);
  const { tones } = await page.evaluate(() => VedoPage.stats());
  check(tones > 0 && await page.evaluate(() => VedoPage.audioState()) === 'suspended',
    `after the error bell's tone (${tones}) the audio context is suspended again`);
  await context.close();
}

// Ctrl with plus, minus or 0 zooms: the browser has them, the program not.
async function zoomKeys() {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, { width: 1280, height: 720 });
  await page.evaluate(() => {
    window.kept = {};
    window.addEventListener('keydown', (event) => { window.kept[event.code] = event.defaultPrevented; });
  });
  const before = await page.evaluate(() => VedoPage.cells());
  const zoom = ['Equal', 'Minus', 'Digit0', 'NumpadAdd', 'NumpadSubtract', 'Numpad0'];
  for (const code of zoom) await press(page, { code, key: code, modifiers: CTRL });
  await press(page, { code: 'KeyA', key: 'a', modifiers: CTRL });
  const kept = await page.evaluate(() => window.kept);
  check(zoom.every((code) => kept[code] === false) && kept.KeyA === true,
    `Ctrl with plus, minus and 0 are left to the browser, Ctrl+A is not (${JSON.stringify(kept)})`);
  check(JSON.stringify(await page.evaluate(() => VedoPage.cells())) === JSON.stringify(before), 'the zoom keys do not reach the program');
  await context.close();
}

// Benchmarks, not pass or fail.
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? Number(sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))].toFixed(2)) : NaN;
};
async function keyToPresented(page, count, presented) {
  for (let i = 0; i < count; ++i) {
    const before = (await presented()).length;
    await press(page, i % 2 ? 'ArrowRight' : 'ArrowLeft', false);
    await page.waitForFunction((n, vedo) => (vedo ? VedoPage.stats().keyToPresentMs : window.presented()).length > n,
      { polling: 2, timeout: 5000 }, before, presented.vedo).catch(() => {});
  }
  return presented();
}
async function idleTaskMs(page) {
  await page.cdp.send('Performance.enable');
  const taskTime = async () => (await page.cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  await sleep(500);
  const start = await taskTime();
  await sleep(10000);
  return Number(((await taskTime() - start) * 1000).toFixed(1));
}
async function benchmarks(chosen) {
  const context = await browser.createBrowserContext();
  const vedo = await openPage(context, { width: 1280, height: 720 });
  const blank = await context.newPage();
  await blank.setViewport({ width: 1280, height: 720 });
  blank.cdp = await blank.createCDPSession();
  await blank.goto(origin + '/one-glyph.html');
  // Along the menu bar: each key redraws two of its entries and the help row.
  const vedoPresented = Object.assign(() => vedo.evaluate(() => VedoPage.stats().keyToPresentMs), { vedo: true });
  const blankPresented = Object.assign(() => blank.evaluate(() => window.presented()), { vedo: false });
  const rounds = { vedo: [], blank: [] };
  for (let round = 0; round < 3; ++round) {
    await vedo.bringToFront();
    rounds.vedo = await keyToPresented(vedo, 40 * (round + 1), vedoPresented);
    await blank.bringToFront();
    rounds.blank = await keyToPresented(blank, 40 * (round + 1), blankPresented);
  }
  await vedo.bringToFront();
  const figures = {
    keyToPresentedMedianMs: percentile(rounds.vedo, 0.5), keyToPresentedP99Ms: percentile(rounds.vedo, 0.99),
    oneGlyphKeyToPresentedMedianMs: percentile(rounds.blank, 0.5), oneGlyphKeyToPresentedP99Ms: percentile(rounds.blank, 0.99),
    presentedKeys: rounds.vedo.length,
  };
  figures.keyToPresentedMedianRatio = Number((figures.keyToPresentedMedianMs / figures.oneGlyphKeyToPresentedMedianMs).toFixed(3));
  figures.keyToPresentedP99Ratio = Number((figures.keyToPresentedP99Ms / figures.oneGlyphKeyToPresentedP99Ms).toFixed(3));
  await blank.close();

  // Idle: in an exercise, waiting for the next key, and at the name's prompt
  // with its cursor blinking.
  await pressAll(vedo, parsePresses('ArrowRight Enter Enter Enter'));
  figures.idleExerciseTaskMsOver10s = await idleTaskMs(vedo);
  await pressAll(vedo, parsePresses(`"${LINE_ONE_WRONG}" Escape Enter Escape Escape ArrowRight ArrowRight Enter ArrowDown Enter`));
  const prompt = (await screenText(vedo)).some((row) => row.includes('Ваше имя'));
  figures.idleNamePromptTaskMsOver10s = await idleTaskMs(vedo);
  check(prompt, 'the name prompt was measured at');
  if (!prompt) console.log((await screenText(vedo)).join('\n'));
  await context.close();

  const bin = (cell) => fs.statSync(path.join(webBuild, `font-${cell}.bin`)).size;
  const fontJs = fs.statSync(path.join(webBuild, 'font.js')).size;
  figures.drawScriptsBytes = ['screen_draw.js', 'screen_size.js', 'screen_text.js']
    .reduce((sum, name) => sum + fs.statSync(path.join(webBuild, name)).size, 0);
  const cells = ['6x12', '8x14', '8x16', '10x20', '11x22', '12x24', '14x28', '16x32'];
  Object.assign(figures, {
    fontJsBytes: fontJs,
    fontFilesBytes: cells.reduce((sum, cell) => sum + bin(cell), 0),
    fontBytesLoadedAt1280x720: fontJs + bin('14x28'),
    fontBytesLoadedAt1920x1080: fontJs + bin('16x32'),
    cellChosen: chosen,
  });
  console.log('draw benchmarks', JSON.stringify(figures));
  const file = path.join(webBuild, 'web-bench.json');
  const all = fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : {};
  fs.writeFileSync(file, JSON.stringify(Object.assign(all, { draw: figures }), null, 2) + '\n');
}

try {
  const chosen = await sizes();
  await accessibility();
  await speakerAsleep();
  await zoomKeys();
  await parity();
  await benchmarks(chosen);
} catch (error) {
  check(false, `the draw test ran through: ${error.stack || error}`);
} finally {
  await browser.closeAndRemoveProfile();
  server.close();
}
finish((count) => `${count} draw check(s) failed`, 'all draw checks passed');
