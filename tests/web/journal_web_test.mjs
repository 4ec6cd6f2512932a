// The journal in the web page: an exercise typed, the page reloaded, and the
// progress window ("История занятий") shows the run, kept in the browser's
// storage across the reload.
//
// Usage: node journal_web_test.mjs WEB_BUILD
import path from 'node:path';
import { check, finish, has, launchChromium, openPage, press, pressAll, ready, screenText, serveBuild, typeText }
  from './page_session.mjs';

const webBuild = path.resolve(process.argv[2]);
const server = await serveBuild(webBuild);
const browser = await launchChromium('vedo-chromium-');

const LINE = 'ожы вады ол фадфа лвжво жыл фыда лфо вад ожфл';

try {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, server.origin, { consoleErrors: false });

  await pressAll(page, 'ArrowRight Enter Enter Enter');
  check(has(await screenText(page), LINE), 'the first row exercise shows its line');
  await typeText(page, LINE);
  await press(page, 'Escape');
  check(has(await screenText(page), 'Результаты'), 'the run has its results');
  await pressAll(page, 'Enter Escape Escape');

  // The result is shown and not registered: the page asks before the
  // reload, and the learner leaves all the same.
  page.on('dialog', (dialog) => dialog.accept());
  await page.reload();
  await ready(page);
  // Результат, its fourth entry.
  await pressAll(page, 'ArrowRight ArrowRight ArrowRight Enter ArrowDown ArrowDown ArrowDown Enter');
  const shown = await screenText(page);
  check(has(shown, 'История занятий'), 'the progress window opens from the results submenu');
  check(has(shown, 'Упражнений: 1 '), 'after a reload the progress window shows the run');
} finally {
  await browser.closeAndRemoveProfile();
  server.close();
}
finish((count) => `${count} check(s) failed`);
