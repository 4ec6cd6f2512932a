// "ЙЦУКЕН без раскладки": with the switch on, a key types the character its
// physical key has in the standard Russian layout, Shift (or Caps Lock for
// a letter) for the capital, whatever layout the system has; for a learner
// whose computer has no Russian layout. Off by default, remembered in the
// page's storage.
'use strict';

var VedoRussianKeys = (function () {
  const CODES = ['Backquote', 'Digit1', 'Digit2', 'Digit3', 'Digit4', 'Digit5', 'Digit6', 'Digit7', 'Digit8',
    'Digit9', 'Digit0', 'Minus', 'Equal', 'KeyQ', 'KeyW', 'KeyE', 'KeyR', 'KeyT', 'KeyY', 'KeyU', 'KeyI', 'KeyO',
    'KeyP', 'BracketLeft', 'BracketRight', 'Backslash', 'KeyA', 'KeyS', 'KeyD', 'KeyF', 'KeyG', 'KeyH', 'KeyJ',
    'KeyK', 'KeyL', 'Semicolon', 'Quote', 'KeyZ', 'KeyX', 'KeyC', 'KeyV', 'KeyB', 'KeyN', 'KeyM', 'Comma',
    'Period', 'Slash', 'IntlBackslash'];
  const LOWER = 'ё1234567890-=йцукенгшщзхъ\\фывапролджэячсмитьбю.\\';
  const UPPER = 'Ё!"№;%:?*()_+ЙЦУКЕНГШЩЗХЪ/ФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,/';
  const STORED = 'vedo.russianKeys';

  let on = false;
  try { on = localStorage.getItem(STORED) === 'on'; } catch (error) { /* no storage: off */ }

  // The character of the key for the program: the layout's, or with the
  // switch on the Russian one's. Ctrl and Alt chords keep the layout's.
  function keyOf(event) {
    if (!on || event.ctrlKey || event.altKey || event.metaKey) return event.key;
    const at = CODES.indexOf(event.code);
    if (at < 0) return event.key;
    const letter = LOWER[at] !== UPPER[at].toLowerCase() ? false : LOWER[at] !== UPPER[at];
    const caps = letter && event.getModifierState && event.getModifierState('CapsLock');
    return (event.shiftKey !== !!caps ? UPPER : LOWER)[at];
  }

  function set(value) {
    on = value;
    try { localStorage.setItem(STORED, on ? 'on' : 'off'); } catch (error) { /* kept for this page only */ }
  }

  return { keyOf, set, isOn: () => on };
})();
