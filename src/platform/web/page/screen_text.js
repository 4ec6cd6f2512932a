// The screen as text for a screen reader, beside the canvas: the 25 rows as
// the program draws them (each byte as the glyph it shows), hidden from
// sight only; and a polite live region with what the program announces (the
// help row, each line to type, the key still due after a wrong one, the
// results' figures).
'use strict';

var VedoScreenText = (function () {
  const COLUMNS = 80, ROWS = 25;
  const GLYPHS = VedoFont.codePoints.map((code) => String.fromCodePoint(code));

  // Keys go to the screen: a screen reader passes them on to an application.
  document.getElementById('canvas').focus({ preventScroll: true });

  const rowsBox = document.getElementById('screen-text');
  const newsBox = document.getElementById('screen-news');
  const rowBoxes = [];
  for (let row = 0; row < ROWS; ++row) rowBoxes.push(rowsBox.appendChild(document.createElement('div')));

  // The bytes each row's text was made from.
  const written = new Uint8Array(COLUMNS * ROWS * 2);
  let everWritten = false;

  function rowText(cells, row) {
    let text = '';
    for (let i = row * COLUMNS; i < (row + 1) * COLUMNS; ++i) text += GLYPHS[cells[2 * i]];
    return text;
  }

  // Rewrites the rows whose characters changed; out of the way of the key's
  // frame, in a task after its paint.
  let pending = null;
  function write() {
    pending = null;
    const cells = VedoScreenDraw.shown;
    for (let row = 0; row < ROWS; ++row) {
      let same = everWritten;
      for (let i = row * COLUMNS; same && i < (row + 1) * COLUMNS; ++i) same = written[2 * i] === cells[2 * i];
      if (same) continue;
      for (let i = row * COLUMNS; i < (row + 1) * COLUMNS; ++i) written[2 * i] = cells[2 * i];
      rowBoxes[row].textContent = rowText(cells, row);
    }
    everWritten = true;
  }
  function update() {
    if (pending === null) pending = requestAnimationFrame(() => setTimeout(write, 0));
  }

  // Kinds as the program numbers them (platform::Announcement).
  const HELP_ROW = 0, LINE_TO_TYPE = 1, EXPECTED_KEY = 2, RESULTS = 3;
  const KEPT = 4;  // the latest announcements kept in the region
  let helpRow = null;
  function say(text) {
    const item = document.createElement('p');
    item.textContent = text;
    newsBox.appendChild(item);
    while (newsBox.childElementCount > KEPT) newsBox.firstElementChild.remove();
  }
  function announce(kind, text) {
    const trimmed = text.trim();
    if (kind === HELP_ROW) {
      if (trimmed === helpRow) return;  // told once until it changes
      helpRow = trimmed;
      if (trimmed) say(trimmed);
    } else if (kind === LINE_TO_TYPE) {
      say('Строка: ' + (trimmed || 'пустая'));
    } else if (kind === EXPECTED_KEY) {
      say('Нужно: ' + ({ ' ': 'пробел' }[text] || text));
    } else if (kind === RESULTS) {
      say('Результаты: ' + trimmed);
    }
  }

  return { update, announce };
})();
