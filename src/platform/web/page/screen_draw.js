// The text screen on the canvas: every cell drawn from the bitmap font of
// the cell size in use, in the 16 colours, one canvas pixel to a device
// pixel; and the text cursor over it.
'use strict';

var VedoScreenDraw = (function () {
  const COLUMNS = 80, ROWS = 25;

  // The 16 colours of the VGA text mode.
  const PALETTE = ['#000000', '#0000AA', '#00AA00', '#00AAAA', '#AA0000', '#AA00AA', '#AA5500',
    '#AAAAAA', '#555555', '#5555FF', '#55FF55', '#55FFFF', '#FF5555', '#FF55FF', '#FFFF55',
    '#FFFFFF'];
  // As the canvas's pixels hold them (little-endian RGBA).
  const PIXELS = PALETTE.map((hex) => {
    const value = parseInt(hex.slice(1), 16);
    return (0xFF000000 | (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16)) >>> 0;
  });

  const canvas = document.getElementById('canvas');
  const cursorBox = document.getElementById('cursor');
  const context = canvas.getContext('2d', { alpha: false });

  // What the canvas shows: character and attribute of every cell.
  const shown = new Uint8Array(COLUMNS * ROWS * 2);
  let everDrawn = false;

  // The cell in use: its size, its glyphs (a row of pixels a number, the
  // leftmost in the highest of its width's bits), the canvas's pixels.
  let cellWidth = 0, cellHeight = 0, rows = null, image = null, pixels = null;

  // Glyph rows as font-WxH.bin holds them: ceil(width / 8) bytes a row.
  function unpack(bytes, width, height) {
    const rowBytes = (width + 7) >> 3, pad = rowBytes * 8 - width;
    const unpacked = new Uint16Array(256 * height);
    for (let i = 0; i < unpacked.length; ++i) {
      let bits = 0;
      for (let b = 0; b < rowBytes; ++b) bits = bits << 8 | bytes[i * rowBytes + b];
      unpacked[i] = bits >> pad;
    }
    return unpacked;
  }

  function drawCell(index, ch, attr) {
    const fg = PIXELS[attr & 0x0F], bg = PIXELS[(attr >> 4) & 0x07];
    const width = COLUMNS * cellWidth, first = 1 << (cellWidth - 1);
    const x0 = (index % COLUMNS) * cellWidth, y0 = Math.floor(index / COLUMNS) * cellHeight;
    for (let y = 0; y < cellHeight; ++y) {
      const bits = rows[ch * cellHeight + y];
      let at = (y0 + y) * width + x0;
      for (let mask = first; mask; mask >>= 1) pixels[at++] = bits & mask ? fg : bg;
    }
  }

  // Draws the cells that differ from what is shown; the rest stays.
  // Returns the number of cells drawn.
  function draw(cells) {
    let top = ROWS, bottom = -1, left = COLUMNS, right = -1, drawn = 0;
    for (let i = 0; i < COLUMNS * ROWS; ++i) {
      const ch = cells[2 * i], attr = cells[2 * i + 1];
      if (everDrawn && shown[2 * i] === ch && shown[2 * i + 1] === attr) continue;
      shown[2 * i] = ch;
      shown[2 * i + 1] = attr;
      if (rows) drawCell(i, ch, attr);
      ++drawn;
      const column = i % COLUMNS, row = Math.floor(i / COLUMNS);
      top = Math.min(top, row); bottom = Math.max(bottom, row);
      left = Math.min(left, column); right = Math.max(right, column);
    }
    everDrawn = true;
    if (rows && bottom >= 0) {
      context.putImageData(image, 0, 0, left * cellWidth, top * cellHeight,
        (right - left + 1) * cellWidth, (bottom - top + 1) * cellHeight);
    }
    return drawn;
  }

  // Takes a cell size and its glyphs, and draws the whole screen anew in it.
  function setCell(width, height, glyphBytes) {
    cellWidth = width;
    cellHeight = height;
    rows = unpack(glyphBytes, width, height);
    canvas.width = COLUMNS * width;
    canvas.height = ROWS * height;
    image = context.createImageData(canvas.width, canvas.height);
    pixels = new Uint32Array(image.data.buffer);
    for (let i = 0; i < COLUMNS * ROWS; ++i) drawCell(i, shown[2 * i], shown[2 * i + 1]);
    context.putImageData(image, 0, 0);
  }

  // The cursor over the screen, or none (shape 0, or hidden). Blinks in CSS.
  let placed = '';
  function placeCursor(cursor, hidden) {
    if (hidden || cursor.shape === 0 || !rows) {
      if (placed !== 'none') cursorBox.style.display = 'none';
      placed = 'none';
      return;
    }
    // The underline on the cell's two scan lines above its last (13-14 of
    // 16), the taller insert cursor from its middle, in the colour of the
    // cell's text.
    const end = Math.round(cellHeight * 15 / 16);
    const first = cursor.shape === 2 ? cellHeight / 2 : Math.round(cellHeight * 13 / 16);
    const index = (cursor.row - 1) * COLUMNS + (cursor.column - 1);
    const key = [cursor.column, cursor.row, cursor.shape, cellHeight, shown[index * 2 + 1] & 0x0F].join();
    if (key === placed) return;  // left as it is, so the blink goes on undisturbed
    placed = key;
    const screenHeight = ROWS * cellHeight;
    cursorBox.style.left = ((cursor.column - 1) * 100 / COLUMNS) + '%';
    cursorBox.style.width = (100 / COLUMNS) + '%';
    cursorBox.style.top = (((cursor.row - 1) * cellHeight + first) * 100 / screenHeight) + '%';
    cursorBox.style.height = ((end - first) * 100 / screenHeight) + '%';
    cursorBox.style.background = PALETTE[shown[index * 2 + 1] & 0x0F];
    cursorBox.style.display = 'block';
  }

  return {
    COLUMNS, ROWS, PALETTE, shown, draw, setCell, placeCursor,
    cell() { return { width: cellWidth, height: cellHeight }; },
  };
})();
