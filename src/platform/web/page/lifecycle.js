// The page around the screen: the loading line until the program runs, the
// line below the screen with its switch and the full-screen button, the
// question before a tab with work at stake is closed or reloaded, the end
// screen's click and its offer to clear the stored results, and the
// service worker that lets the page start offline.
'use strict';

var VedoLife = (function () {
  const REGISTER = '/home/vedo/vedo.res';
  const screen = document.getElementById('screen');
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const loaded = document.getElementById('loaded');
  const bar = document.getElementById('bar');
  const hint = document.getElementById('hint');
  const fullScreen = document.getElementById('fullscreen');
  const russianKeys = document.getElementById('russian-keys');
  const clearResults = document.getElementById('clear-results');

  // The loading line: bytes of the page's files so far, as the browser
  // has them, and the data file's progress as Emscripten reports it.
  let dataBytes = 0;
  function showLoaded() {
    let bytes = dataBytes;
    for (const entry of performance.getEntriesByType('resource')) {
      if (!/vedo\.data$/.test(entry.name)) bytes += entry.encodedBodySize || entry.transferSize || 0;
    }
    loaded.textContent = bytes ? ` (${Math.round(bytes / 1024)} КБ)` : '';
  }
  const loadingTimer = setInterval(showLoaded, 250);
  Module.setStatus = (text) => {
    const progress = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (progress) dataBytes = Number(progress[1]);
    showLoaded();
  };
  Module.onRuntimeInitialized = () => {
    clearInterval(loadingTimer);
    loading.hidden = true;
  };

  // On a touch screen without a keyboard the line says plainly that one is needed.
  if (matchMedia('(pointer: coarse)').matches && !matchMedia('(any-pointer: fine)').matches) {
    hint.textContent = 'Для VEDO нужна настоящая клавиатура: подключите ее к устройству.';
  }

  // The line sits below the screen where the window has room for it, and
  // over the screen's foot otherwise, there only until the first key.
  let overScreen = false;
  function placeBar() {
    const box = screen.getBoundingClientRect();
    overScreen = window.innerHeight - box.bottom < bar.offsetHeight;
    bar.classList.toggle('over', overScreen);
    bar.style.top = (overScreen ? window.innerHeight - bar.offsetHeight : box.bottom) + 'px';
  }
  window.addEventListener('resize', () => requestAnimationFrame(placeBar));
  new ResizeObserver(placeBar).observe(screen);
  placeBar();
  window.addEventListener('keydown', () => { if (overScreen) bar.classList.add('away'); });
  window.addEventListener('mousemove', (event) => {
    if (overScreen) bar.classList.toggle('away', event.clientY < window.innerHeight - 2 * bar.offsetHeight);
  });

  // Full screen with the keyboard locked to the page, so that Ctrl+W and
  // the other keys the browser takes reach the program (Esc held leaves).
  fullScreen.addEventListener('click', async () => {
    try {
      await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
      if (navigator.keyboard && navigator.keyboard.lock) await navigator.keyboard.lock();
    } catch (error) {
      console.warn('VEDO: full screen is not allowed here', error);
    }
    canvas.focus();
  });
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement && navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
    document.body.classList.toggle('full', !!document.fullscreenElement);
  });

  russianKeys.checked = VedoRussianKeys.isOn();
  russianKeys.addEventListener('change', () => { VedoRussianKeys.set(russianKeys.checked); canvas.focus(); });

  // While an exercise runs or a result is not registered, closing or
  // reloading the tab asks first.
  let workAtStake = false;
  window.addEventListener('beforeunload', (event) => {
    if (!workAtStake || VedoPage.hasEnded()) return;
    event.preventDefault();
    event.returnValue = '';
  });

  // The end screen: a click starts the program again, as a key does; after
  // an error, the stored results may be cleared.
  function ended(withError) {
    workAtStake = false;
    VedoStorage.unlockAll();
    clearResults.hidden = !withError;
    bar.classList.remove('away');
  }
  const onExit = Module.onExit, onAbort = Module.onAbort;
  Module.onExit = (code) => { onExit(code); ended(code !== 0 && code !== 130); };
  Module.onAbort = (reason) => { onAbort(reason); ended(true); };
  document.addEventListener('mousedown', (event) => {
    if (VedoPage.hasEnded() && !bar.contains(event.target)) restart();
  });
  clearResults.addEventListener('click', async () => {
    if (!confirm('Стереть сохранённые результаты VEDO в этом браузере? Их нельзя будет вернуть.')) return;
    try {
      await VedoStorage.removeStored((path) => path === REGISTER || path.startsWith(REGISTER + '/') ||
        path.startsWith(REGISTER + '.vedo-new-'));
    } catch (error) {
      console.warn('VEDO: the stored results cannot be cleared', error);
    }
    location.reload();
  });

  // After one visit the page starts without the network.
  let registration = null;
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('service_worker.js').then((registered) => { registration = registered; },
      (error) => console.warn(`VEDO: the page cannot be kept for offline use (${error && error.message})`));
  }

  // Starts the page again, with a new build that is waiting if there is one.
  let restarting = false;
  function restart() {
    if (restarting) return;
    restarting = true;
    const waiting = registration && registration.waiting;
    if (!waiting) {
      location.reload();
      return;
    }
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
    waiting.postMessage('take-over');
    setTimeout(() => location.reload(), 2000);
  }

  return {
    // From the program (web_console.cpp).
    setWorkAtStake(atStake) { workAtStake = atStake; },
    // The end screen's key (page.js).
    restart,
    workAtStake: () => workAtStake,
  };
})();
