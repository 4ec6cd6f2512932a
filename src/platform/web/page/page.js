// The page's side of the web console: draws the frames the program hands
// over on a canvas in the PC's 8 × 16 font and 16 colours, queues key and
// mouse events for it, plays the speaker, keeps the working directory on
// the browser's storage, and shows the end of the program.
'use strict';

var VedoPage = (function () {
  const COLUMNS = 80, ROWS = 25, CELL_W = 8, CELL_H = 16;
  const WIDTH = COLUMNS * CELL_W, HEIGHT = ROWS * CELL_H;
  // The working directory, on IndexedDB.
  const HOME = '/home/vedo';

  // The 16 colours of the VGA text mode.
  const PALETTE = ['#000000', '#0000AA', '#00AA00', '#00AAAA', '#AA0000', '#AA00AA', '#AA5500',
    '#AAAAAA', '#555555', '#5555FF', '#55FF55', '#55FFFF', '#FF5555', '#FF55FF', '#FFFF55',
    '#FFFFFF'];
  // As the canvas's pixels hold them (little-endian RGBA).
  const PIXELS = PALETTE.map((hex) => {
    const value = parseInt(hex.slice(1), 16);
    return (0xFF000000 | (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16)) >>> 0;
  });

  const glyphs = Uint8Array.from(atob(VedoFont.glyphs), (c) => c.charCodeAt(0));
  const cp866Of = new Map();
  VedoFont.codePoints.forEach((code, byte) => {
    if (code < 0x80 ? code === byte : !cp866Of.has(code)) cp866Of.set(code, byte);
  });

  const screen = document.getElementById('screen');
  const canvas = document.getElementById('canvas');
  const cursorBox = document.getElementById('cursor');
  const context = canvas.getContext('2d', { alpha: false });
  const image = context.createImageData(WIDTH, HEIGHT);
  const pixels = new Uint32Array(image.data.buffer);

  // What the canvas shows: character and attribute of every cell.
  const shown = new Uint8Array(COLUMNS * ROWS * 2);
  let everDrawn = false;
  const cursor = { column: 1, row: 1, shape: 0 };

  const stats = { keyToPaintMs: [], frames: 0, cellsDrawn: 0, tones: 0 };
  let keyAt = null;  // when the key the next frame answers was pressed

  function drawCell(index, ch, attr) {
    const fg = PIXELS[attr & 0x0F], bg = PIXELS[(attr >> 4) & 0x07];
    const x0 = (index % COLUMNS) * CELL_W, y0 = Math.floor(index / COLUMNS) * CELL_H;
    for (let y = 0; y < CELL_H; ++y) {
      const bits = glyphs[ch * CELL_H + y];
      let at = (y0 + y) * WIDTH + x0;
      for (let mask = 0x80; mask; mask >>= 1) pixels[at++] = bits & mask ? fg : bg;
    }
  }

  function placeCursor() {
    if (ended || cursor.shape === 0) {
      cursorBox.style.display = 'none';
      return;
    }
    // Scan lines 13-14 of the cell for the underline, 8-14 for the taller
    // insert cursor, in the colour of the cell's text.
    const first = cursor.shape === 2 ? 8 : 13, lines = 15 - first;
    const index = (cursor.row - 1) * COLUMNS + (cursor.column - 1);
    cursorBox.style.left = ((cursor.column - 1) * 100 / COLUMNS) + '%';
    cursorBox.style.top = (((cursor.row - 1) * CELL_H + first) * 100 / HEIGHT) + '%';
    cursorBox.style.height = (lines * 100 / HEIGHT) + '%';
    cursorBox.style.background = PALETTE[shown[index * 2 + 1] & 0x0F];
    cursorBox.style.display = 'block';
  }

  // Draws the cells that differ from what is shown; the rest stays.
  function drawCells(cells) {
    let top = ROWS, bottom = -1, left = COLUMNS, right = -1;
    for (let i = 0; i < COLUMNS * ROWS; ++i) {
      const ch = cells[2 * i], attr = cells[2 * i + 1];
      if (everDrawn && shown[2 * i] === ch && shown[2 * i + 1] === attr) continue;
      shown[2 * i] = ch;
      shown[2 * i + 1] = attr;
      drawCell(i, ch, attr);
      ++stats.cellsDrawn;
      const column = i % COLUMNS, row = Math.floor(i / COLUMNS);
      top = Math.min(top, row); bottom = Math.max(bottom, row);
      left = Math.min(left, column); right = Math.max(right, column);
    }
    everDrawn = true;
    if (bottom >= 0) {
      context.putImageData(image, 0, 0, left * CELL_W, top * CELL_H, (right - left + 1) * CELL_W,
                           (bottom - top + 1) * CELL_H);
    }
  }

  function present(cells, column, row, shape) {
    drawCells(cells);
    cursor.column = column; cursor.row = row; cursor.shape = shape;
    placeCursor();
    ++stats.frames;
    if (keyAt !== null) {
      stats.keyToPaintMs.push(performance.now() - keyAt);
      keyAt = null;
    }
  }

  // The screen kept at 640 × 400 proportions, centred: a whole number of
  // device pixels to a pixel where it fits, else scaled down nearest-neighbour.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(window.innerWidth * ratio / WIDTH, window.innerHeight * ratio / HEIGHT);
    const scale = (room >= 1 ? Math.floor(room) : room) / ratio;
    const width = WIDTH * scale, height = HEIGHT * scale;
    screen.style.width = width + 'px';
    screen.style.height = height + 'px';
    screen.style.left = Math.floor((window.innerWidth - width) / 2) + 'px';
    screen.style.top = Math.floor((window.innerHeight - height) / 2) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  // Input, queued until the program takes it.
  const queue = [];
  let wake = null;  // resolves the program's wait

  function push(event) {
    queue.push(event);
    if (wake) wake();
  }

  // The cells shown when the program first waited after taking its last
  // event, for the comparison with the scripted console.
  let tookEvent = false;
  let cellsAtWait = null;

  function takeEvent() {
    const event = queue.shift() || null;
    if (event) tookEvent = true;
    return event;
  }

  function waitForEvent(timeoutMs) {
    if (queue.length) return Promise.resolve();
    if (tookEvent) {
      tookEvent = false;
      cellsAtWait = Array.from(shown);
      // A key the program answered without a new frame is not timed.
      keyAt = null;
    }
    return new Promise((resolve) => {
      let timer = null;
      wake = () => {
        wake = null;
        if (timer !== null) clearTimeout(timer);
        resolve();
      };
      if (timeoutMs >= 0) timer = setTimeout(wake, timeoutMs);
    });
  }

  function modifiersOf(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
  }

  // The browser keeps these for itself: the developer tools, full screen,
  // and what the system's key does; and Ctrl+Shift+V and Shift+Insert paste.
  function leftToBrowser(event) {
    return event.metaKey || event.code === 'F11' || event.code === 'F12' ||
      (event.ctrlKey && event.shiftKey && (event.code === 'KeyV' || event.code === 'KeyI')) ||
      (event.shiftKey && event.code === 'Insert');
  }

  window.addEventListener('keydown', (event) => {
    if (leftToBrowser(event)) return;
    event.preventDefault();
    startSound();
    if (ended) {
      if (!['Shift', 'Control', 'Alt', 'Meta'].includes(event.key)) VedoLife.restart();
      return;
    }
    if (keyAt === null) keyAt = performance.now();
    push({ kind: 'key', code: event.code, key: VedoRussianKeys.keyOf(event), modifiers: modifiersOf(event) });
  });

  // A paste is typed: every character a key press without a physical key.
  window.addEventListener('paste', (event) => {
    event.preventDefault();
    if (ended) return;
    const text = (event.clipboardData && event.clipboardData.getData('text')) || '';
    for (const ch of text.replace(/\r\n?/g, '\n')) {
      const key = ch === '\n' ? 'Enter' : ch === '\t' ? 'Tab' : ch;
      push({ kind: 'key', code: '', key: key, modifiers: 0 });
    }
  });

  // The mouse, in cells; a button released off the screen is released at
  // its edge.
  let mouseCell = null;
  let held = 0;
  function mouse(event, pressedHere) {
    const box = canvas.getBoundingClientRect();
    const column = Math.min(COLUMNS, Math.max(1, Math.floor((event.clientX - box.left) * COLUMNS / box.width) + 1));
    const row = Math.min(ROWS, Math.max(1, Math.floor((event.clientY - box.top) * ROWS / box.height) + 1));
    const buttons = event.buttons & 7;
    if (!pressedHere && held === 0 && buttons !== 0) return;  // a press elsewhere on the page
    if (mouseCell && mouseCell.column === column && mouseCell.row === row && buttons === held) return;
    mouseCell = { column, row };
    held = buttons;
    if (!ended) push({ kind: 'mouse', buttons, column, row });
  }
  canvas.addEventListener('mousedown', (event) => { event.preventDefault(); canvas.focus(); mouse(event, true); });
  canvas.addEventListener('mousemove', (event) => mouse(event, true));
  window.addEventListener('mouseup', (event) => mouse(event, false));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // The speaker: a square wave, silent until the first key (the browser
  // lets a page play sound only after the user has done something).
  let audio = null, tone = null;
  function startSound() {
    if (audio || !window.AudioContext) return;
    audio = new AudioContext();
  }
  function toneOn(hertz) {
    toneOff();
    ++stats.tones;
    if (!audio || audio.state !== 'running') return;
    const gain = audio.createGain();
    gain.gain.value = 0.1;
    gain.connect(audio.destination);
    tone = audio.createOscillator();
    tone.type = 'square';
    tone.frequency.value = hertz;
    tone.connect(gain);
    tone.start();
  }
  function toneOff() {
    if (!tone) return;
    tone.stop();
    tone.disconnect();
    tone = null;
  }

  // The working directory: loaded from the browser's storage (storage.js)
  // before the program starts and again before it opens the register;
  // saved in one IndexedDB transaction whenever the program has finished a
  // file, so a replaced register is wholly old or wholly new there too.
  // The folder is a plain one in memory: storage.js alone saves it, so an
  // fsync of the program does not write the whole folder behind its back.
  function mountHome() {
    FS.mkdirTree(HOME);
    FS.mount(MEMFS, {}, HOME);
    FS.chdir(HOME);
    VedoStorage.attach(HOME);
    addRunDependency('vedo-home');
    loadFiles().then(() => removeRunDependency('vedo-home'));
  }
  // True once saved; false when the storage refused it.
  function syncFiles() {
    return VedoStorage.save();
  }
  // Another tab of the page may have saved the register since. Every
  // write of this tab is saved at once, so loading loses nothing of its.
  function loadFiles() {
    return VedoStorage.load();
  }

  // Goes on with the program after a wait. Its exit unwinds the stack by
  // throwing ExitStatus, which is its end and no error.
  function resume(wakeUp) {
    try {
      wakeUp();
    } catch (error) {
      if (!(error instanceof ExitStatus) && error !== 'unwind') throw error;
    }
  }

  // The end of the program, in the text screen, until a key starts it again.
  let ended = false;
  let lastError = '';
  function writeLine(cells, row, text, attr) {
    const codes = Array.from(text, (ch) => cp866Of.get(ch.codePointAt(0)) ?? 0x3F).slice(0, COLUMNS);
    const start = Math.floor((COLUMNS - codes.length) / 2);
    codes.forEach((code, i) => {
      cells[2 * ((row - 1) * COLUMNS + start + i)] = code;
      cells[2 * ((row - 1) * COLUMNS + start + i) + 1] = attr;
    });
  }
  function showEnd(error) {
    if (ended) return;
    toneOff();
    const cells = new Uint8Array(COLUMNS * ROWS * 2);
    for (let i = 0; i < COLUMNS * ROWS; ++i) { cells[2 * i] = 0x20; cells[2 * i + 1] = 0x07; }
    writeLine(cells, 11, 'Работа VEDO закончена.', 0x0F);
    if (error) writeLine(cells, 13, error, 0x0C);
    writeLine(cells, 15, 'Нажмите любую клавишу, чтобы начать снова.', 0x07);
    ended = true;
    present(cells, 1, 1, 0);
  }

  // What the program writes on its standard streams goes nowhere but here.
  function output() {}
  function errorOutput(text) {
    if (text.trim()) lastError = text.trim();
  }

  return {
    present, takeEvent, waitForEvent, resume, toneOn, toneOff, syncFiles, loadFiles, mountHome, output, errorOutput,
    // How the program ended: its exit code (0, or Ctrl-Break's as an
    // interrupt's, 128 + SIGINT, are no error), or the reason it was stopped.
    exited(code) { showEnd(code === 0 || code === 130 ? '' : (lastError || 'код выхода ' + code)); },
    aborted(reason) { showEnd(lastError || String(reason)); },
    // For tests and benchmarks, read only: the cells shown, the cursor, the
    // figures; and whether the program has ended.
    cells() { return Array.from(shown); },
    cellsAtWait() { return cellsAtWait; },
    cursor() { return Object.assign({}, cursor); },
    stats() { return JSON.parse(JSON.stringify(stats)); },
    hasEnded() { return ended; },
    isWaiting() { return wake !== null && queue.length === 0; },
    // A row of the screen as text.
    row(row) {
      let text = '';
      for (let i = 0; i < COLUMNS; ++i) text += String.fromCodePoint(VedoFont.codePoints[shown[2 * ((row - 1) * COLUMNS + i)]]);
      return text;
    },
  };
})();

var Module = {
  preRun: [() => {
    if (new URLSearchParams(location.search).get('clock') === 'pauses') ENV.VEDO_CLOCK = 'pauses';
    VedoPage.mountHome();
  }],
  print: VedoPage.output,
  printErr: VedoPage.errorOutput,
  onExit: (code) => VedoPage.exited(code),
  onAbort: (reason) => VedoPage.aborted(reason),
};
