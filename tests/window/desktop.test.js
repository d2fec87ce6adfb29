import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { Machine } from '../support/machine.js';
import { waitFor } from '../support/wait.js';
import { desktopOf, openWindow, startWindow } from '../support/window.js';

const filters = [{ name: 'Themes', extensions: ['json'] }];

/** Opens a dialog and waits until it has the keyboard. Gives a function that awaits its answer. */
async function openDialog(window, kind, options) {
  await window.evaluate(
    (kind, options) => void (window.answer = window.orvel.dialog[kind](options)),
    kind,
    { title: 'Choose', ...options },
  );
  await window.desktop.waitForFocus('Choose');
  return () => window.evaluate(() => window.answer);
}

/** Double-clicks where the first file is listed, until it is there and the dialog has closed. */
async function pickFirstFile(desktop) {
  const { x, y } = await desktop.geometry(await desktop.waitForFocus('Choose'));
  await waitFor(async () => {
    await desktop.input('mousemove', x + 400, y + 80, 'click', '--repeat', 2, 1);
    return (await desktop.windows('--name', '^Choose$')).length === 0;
  }, 'the dialog to close');
}

test('file dialogs filter in any case, and answer a path, a list or nothing', async (t) => {
  const window = await startWindow(t);
  const file = window.machine.home.write('Skin.JSON');
  window.machine.home.writeAll({ 'a.txt': '', 'z.txt': '' });
  for (const [options, expected] of [
    [{ filters }, file],
    [{ filters, multiple: true }, [file]],
  ]) {
    const answer = await openDialog(window, 'open', options);
    await pickFirstFile(window.desktop);
    assert.deepEqual(await answer(), expected);
  }
  const answer = await openDialog(window, 'open', { directory: true });
  await window.press('Escape');
  assert.equal(await answer(), null);
});

test('saving completes the extension, and asks before it overwrites that file', async (t) => {
  const window = await startWindow(t);
  const file = window.machine.home.write('mine.json');
  const answer = await openDialog(window, 'save', { filters, defaultPath: 'mine' });
  await window.press('Return');
  const { desktop } = window;
  await waitFor(async () => {
    const windows = await desktop.windows('--class', 'orvel');
    return windows.length === 3 && (await desktop.input('getwindowfocus', 'getwindowname')) === '';
  }, 'the question');
  await window.press('alt+r');
  assert.equal(await answer(), file);
});

test('dropped files reach the page as paths, at their place in it', async (t) => {
  const window = await startWindow(t, { settings: { appearance: { uiScale: 1.25 } } });
  await window.evaluate(() => {
    window.heard = {};
    for (const name of ['file-drag', 'file-drop'])
      window.orvel.listen(name, ({ payload }) => (window.heard[name] = payload));
  });
  const file = window.machine.home.write('grün 100%.png');
  const { x, y } = await window.geometry();
  await window.desktop.dropAddresses(
    [pathToFileURL(file).href, 'https://other.example/'],
    { x: x + 500, y: y + 250 },
    () => window.evaluate(() => window.heard['file-drag']?.x === 400),
  );
  const drop = await window.waitInPage(() => window.heard['file-drop']);
  assert.deepEqual(drop, { paths: [file], x: 400, y: 200 });
});

test("notifications reach the desktop, and the desktop's colour scheme the page", async (t) => {
  const machine = await Machine.start(t);
  const desktop = await desktopOf(machine);
  await desktop.startServices();
  const window = await openWindow(machine);

  await window.evaluate(() => window.orvel.notification.send({ title: 'A & B', body: '<b>ü' }));
  assert.deepEqual(await waitFor(() => desktop.notifications[0]), {
    title: 'A & B',
    body: '&lt;b&gt;ü',
  });

  const prefers = (scheme) => matchMedia(`(prefers-color-scheme: ${scheme})`).matches;
  await window.waitInPage(prefers, 'dark');
  await desktop.prefer('light');
  await window.waitInPage(prefers, 'light');
});
