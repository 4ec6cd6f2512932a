// How large the screen is drawn: in the largest of the font's cell sizes
// whose 80 × 25 screen fits the window in device pixels, one canvas pixel to
// a device pixel; below the smallest, the smallest scaled down smoothly.
// Browser zoom and a change of devicePixelRatio choose again. Places the
// screen in the middle of the window (lifecycle.js puts its line below it).
'use strict';

var VedoScreenSize = (function () {
  const COLUMNS = 80, ROWS = 25;
  const sizes = VedoFont.sizes;  // smallest first

  // The cell for a room of so many device pixels, and the scale it is
  // shown at (1 but below the smallest size).
  function choose(roomWidth, roomHeight) {
    let chosen = null;
    for (const cell of sizes) {
      if (cell.width * COLUMNS <= roomWidth && cell.height * ROWS <= roomHeight) chosen = cell;
    }
    if (chosen) return { cell: chosen, scale: 1 };
    const smallest = sizes[0];
    return { cell: smallest,
      scale: Math.max(0, Math.min(roomWidth / (smallest.width * COLUMNS), roomHeight / (smallest.height * ROWS))) };
  }

  // The glyphs of each size, fetched once when first needed.
  const glyphs = new Map();
  function glyphsOf(cell) {
    if (!glyphs.has(cell.file)) {
      glyphs.set(cell.file, fetch(cell.file).then((response) => {
        if (!response.ok) throw new Error(`${cell.file}: ${response.status}`);
        return response.arrayBuffer();
      }).then((buffer) => new Uint8Array(buffer)));
    }
    return glyphs.get(cell.file);
  }

  const screen = document.getElementById('screen');
  const canvas = document.getElementById('canvas');

  function room() {
    const ratio = window.devicePixelRatio || 1;
    return { ratio, width: Math.floor(window.innerWidth * ratio), height: Math.floor(window.innerHeight * ratio) };
  }

  // Sizes and places the screen for a choice made in the room. The screen
  // is laid out one CSS pixel to a canvas pixel and brought to its size by a
  // transform, whose offsets are exact: a CSS size of so many device pixels
  // would be rounded to layout units and smear a row or a column at
  // densities like 1.1 or 1.5.
  function place(choice, at) {
    const canvasWidth = choice.cell.width * COLUMNS, canvasHeight = choice.cell.height * ROWS;
    const width = Math.round(canvasWidth * choice.scale), height = Math.round(canvasHeight * choice.scale);
    const left = Math.max(0, Math.floor((at.width - width) / 2));
    const top = Math.max(0, Math.floor((at.height - height) / 2));
    screen.style.left = '0';
    screen.style.top = '0';
    screen.style.width = canvasWidth + 'px';
    screen.style.height = canvasHeight + 'px';
    screen.style.transformOrigin = '0 0';
    screen.style.transform = `translate(${left / at.ratio}px, ${top / at.ratio}px) scale(${width / canvasWidth / at.ratio}, ${height / canvasHeight / at.ratio})`;
    // Whole device pixels are drawn as they are; a screen scaled down is
    // smoothed rather than robbed of rows.
    canvas.style.imageRendering = choice.scale < 1 ? 'auto' : 'pixelated';
  }

  // The cell drawn in now, and the latest fit asked for: a fit whose
  // glyphs arrive after a newer one was asked for is dropped.
  let current = null, asked = 0;
  function fit() {
    const at = room();
    const choice = choose(at.width, at.height);
    const ticket = ++asked;
    return glyphsOf(choice.cell).then((bytes) => {
      if (ticket !== asked) return;
      if (current !== choice.cell) {
        VedoScreenDraw.setCell(choice.cell.width, choice.cell.height, bytes);
        current = choice.cell;
      }
      place(choice, at);
    });
  }

  // Zoom changes the window's size in CSS pixels, and fires resize; moving
  // to a screen of another density may change only devicePixelRatio.
  let density = null;
  function watchDensity() {
    if (density) density.removeEventListener('change', onDensity);
    density = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    density.addEventListener('change', onDensity);
  }
  // A size whose glyphs cannot be fetched leaves the screen as it is.
  function refit() {
    fit().catch((error) => console.warn('VEDO: the font of the new size cannot be loaded', error));
  }
  function onDensity() {
    watchDensity();
    refit();
  }
  window.addEventListener('resize', refit);
  watchDensity();
  const first = fit();

  return {
    choose,
    // Settled once the screen can be drawn in its first size.
    ready: () => first,
    // For tests: the cell drawn in, and the scale.
    current() {
      const at = room();
      return Object.assign({ ratio: at.ratio }, current, { scale: choose(at.width, at.height).scale });
    },
  };
})();
