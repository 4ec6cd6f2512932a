// The journal in the page: a run with a result leaves its line in the
// browser's storage beside the register, and after a reload the program
// finds it there and appends the next run's line after it.
//
// Usage: node journal_test.mjs NATIVE_BUILD WEB_BUILD
import path from 'node:path';
import { check, finish, has, launchChromium, openPage, press, ready, screenText, serveBuild, typeText }
  from './page_session.mjs';

const webBuild = path.resolve(process.argv[3]);
const server = await serveBuild(webBuild);
const browser = await launchChromium('vedo-chromium-journal-');

// The journal as the browser's storage holds it (IndexedDB, where the
// page keeps the program's home), or null.
const storedJournal = (page) => page.evaluate(() => new Promise((resolve) => {
  const open = indexedDB.open('/home/vedo');
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve(null); return; }
    const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/home/vedo/.local/share/vedo/journal');
    get.onsuccess = () => {
      const entry = get.result;
      db.close();
      resolve(entry && entry.contents ? new TextDecoder().decode(entry.contents) : null);
    };
    get.onerror = () => { db.close(); resolve(null); };
  };
}));
const lines = (text) => (text || '').split('\n').filter((line) => line.length > 0);

// From the menu: the first row exercise, a few keys, Esc, the results,
// then back to the menu.
async function shortExercise(page) {
  for (const key of ['ArrowRight', 'Enter', 'Enter', 'Enter']) await press(page, key);
  await typeText(page, 'ожы в');
  await press(page, 'Escape');
  check(has(await screenText(page), 'Результаты'), 'the results window after Esc');
  check(!has(await screenText(page), 'Журнал занятий не записан'), 'no note on the help row: the journal was written');
  await press(page, 'Enter');
}

try {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, server.origin, { consoleErrors: false });
  check(has(await screenText(page), 'Упражнения'), 'the menu comes up');
  check(lines(await storedJournal(page)).length === 0, 'no journal before the first run');

  await shortExercise(page);
  const first = lines(await storedJournal(page));
  check(first.length === 1 && first[0].startsWith('{"v":1,') && first[0].includes('"file":"job1a.rus"') &&
    first[0].includes('"chars":6'), `one line of the run in the browser's storage (${first.join(' | ')})`);

  // The result is shown and not registered: the page asks before the
  // reload, and the learner leaves all the same.
  page.on('dialog', (dialog) => dialog.accept());
  await page.reload();
  await ready(page);
  await shortExercise(page);
  const both = lines(await storedJournal(page));
  check(both.length === 2 && both[0] === first[0],
    `after a reload the journal is there and the next run comes after it (${both.length} lines)`);
  await context.close();
} finally {
  await browser.closeAndRemoveProfile();
  server.close();
}
finish((count) => `${count} check(s) of the journal in the page failed`, 'the journal in the page: all checks passed');
