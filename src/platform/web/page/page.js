// The page's side of the web console: draws the frames the program hands
// over on a canvas (screen_draw.js, in the size screen_size.js chooses) and
// keeps them as text for screen readers (screen_text.js), queues key and
// mouse events for it, plays the speaker, keeps the working directory on
// the browser's storage, and shows the end of the program.
'use strict';

var VedoPage = (function () {
  const COLUMNS = 80, ROWS = 25;
  // The working directory, on IndexedDB.
  const HOME = '/home/vedo';

  const cp866Of = new Map();
  VedoFont.codePoints.forEach((code, byte) => {
    if (code < 0x80 ? code === byte : !cp866Of.has(code)) cp866Of.set(code, byte);
  });

  const canvas = document.getElementById('canvas');
  // What the canvas shows: character and attribute of every cell.
  const shown = VedoScreenDraw.shown;
  const cursor = { column: 1, row: 1, shape: 0 };

  const stats = { keyToPaintMs: [], keyToPresentMs: [], frames: 0, cellsDrawn: 0, tones: 0 };
  let keyAt = null;  // when the key the next frame answers was pressed
  let keyEventAt = null;  // and when the browser had it

  // The time from the key to the frame on the screen: after the next
  // animation frame's paint, which a message posted from it follows.
  const afterPaint = new MessageChannel();
  const presentedSince = [];
  afterPaint.port1.onmessage = () => stats.keyToPresentMs.push(performance.now() - presentedSince.shift());

  function present(cells, column, row, shape) {
    stats.cellsDrawn += VedoScreenDraw.draw(cells);
    cursor.column = column; cursor.row = row; cursor.shape = shape;
    VedoScreenDraw.placeCursor(cursor, ended);
    VedoScreenText.update();
    ++stats.frames;
    if (keyAt !== null) {
      stats.keyToPaintMs.push(performance.now() - keyAt);
      presentedSince.push(keyEventAt);
      requestAnimationFrame(() => afterPaint.port2.postMessage(0));
      keyAt = null;
    }
  }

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
  // zoom (Ctrl with plus, minus or 0), and what the system's key does; and
  // Ctrl+Shift+V and Shift+Insert paste.
  const ZOOM_KEYS = ['Equal', 'Minus', 'Digit0', 'NumpadAdd', 'NumpadSubtract', 'Numpad0'];
  function leftToBrowser(event) {
    return event.metaKey || event.code === 'F11' || event.code === 'F12' ||
      (event.ctrlKey && !event.altKey && ZOOM_KEYS.includes(event.code)) ||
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
    if (keyAt === null) {
      keyAt = performance.now();
      keyEventAt = event.timeStamp;
    }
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

  // The mouse, in cells; off the screen for a button released beyond it,
  // which the program releases at the edge.
  let mouseCell = null;
  let held = 0;
  function mouse(event, pressedHere) {
    const box = canvas.getBoundingClientRect();
    const column = Math.floor((event.clientX - box.left) * COLUMNS / box.width) + 1;
    const row = Math.floor((event.clientY - box.top) * ROWS / box.height) + 1;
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
  // lets a page play sound only after the user has done something). The
  // audio context is suspended whenever the speaker is off: running, it
  // keeps the browser busy even in silence. A tone started while it wakes
  // is heard for as long as it was on, once it runs.
  let audio = null, tone = null;
  function startSound() {
    if (audio || !window.AudioContext) return;
    audio = new AudioContext();
    if (!tone) sleepAudio();
  }
  // Both may be refused (a closed context); the speaker is then silent.
  function sleepAudio() { audio.suspend().catch(() => {}); }
  function toneOn(hertz) {
    toneOff();
    ++stats.tones;
    if (!audio || audio.state === 'closed') return;
    if (audio.state !== 'running') audio.resume().catch(() => {});
    const gain = audio.createGain();
    gain.gain.value = 0.1;
    gain.connect(audio.destination);
    const oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = hertz;
    oscillator.connect(gain);
    oscillator.start();
    oscillator.onended = () => {
      oscillator.disconnect();
      gain.disconnect();
      if (!tone && audio.state === 'running') sleepAudio();
    };
    tone = { oscillator, startedAt: audio.currentTime, onSince: performance.now() };
  }
  function toneOff() {
    if (!tone) return;
    const { oscillator, startedAt, onSince } = tone;
    tone = null;
    oscillator.stop(Math.max(audio.currentTime, startedAt + (performance.now() - onSince) / 1000));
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
  // Ctrl-Break's exit code, as the program tells it (an interrupt's).
  let breakExitCode = null;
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
    announce: VedoScreenText.announce,
    setBreakExitCode(code) { breakExitCode = code; },
    // How the program ended: its exit code (0, or Ctrl-Break's, are no
    // error), or the reason it was stopped.
    exited(code) { showEnd(code === 0 || code === breakExitCode ? '' : (lastError || 'код выхода ' + code)); },
    aborted(reason) { showEnd(lastError || String(reason)); },
    // For tests and benchmarks, read only: the cells shown, the cursor, the
    // figures; and whether the program has ended.
    cells() { return Array.from(shown); },
    cellsAtWait() { return cellsAtWait; },
    cursor() { return Object.assign({}, cursor); },
    stats() { return JSON.parse(JSON.stringify(stats)); },
    hasEnded() { return ended; },
    audioState() { return audio ? audio.state : 'none'; },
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
    // The screen's first font is fetched beside the program.
    addRunDependency('vedo-font');
    VedoScreenSize.ready().catch((error) => console.error('VEDO: the font cannot be loaded', error))
      .then(() => removeRunDependency('vedo-font'));
  }],
  print: VedoPage.output,
  printErr: VedoPage.errorOutput,
  onExit: (code) => VedoPage.exited(code),
  onAbort: (reason) => VedoPage.aborted(reason),
};
