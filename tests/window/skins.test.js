import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { skinPng } from '../support/png.js';
import { waitFor } from '../support/wait.js';
import { startWindow } from '../support/window.js';

test('a skin is dropped from the desktop, and a cape drawn with the pointer', async (t) => {
  const window = await startWindow(t);
  const { machine, desktop } = window;
  const shows = (selector) => !!document.querySelector(selector);
  await window.click('#navItems [data-tab=skins]');

  const file = pathToFileURL(machine.home.write('Grüner Ritter.png', skinPng())).href;
  await desktop.dropAddresses([file], await window.locate('.dropzone'), () =>
    window.evaluate(shows, '.dropzone.over'),
  );
  await window.waitInPage(shows, '[data-key=your] .sk-name[title="Grüner Ritter"]');
  const defaults = await window.call('screens/skins/default-skins.js', 'loadDefaultSkins');
  assert.ok(defaults.every(({ data }) => data));

  await window.click('.cape-add-row .primary');
  await window.click('[data-tool=fill]');
  const middle = await window.locate('#ceCanvas');
  const width = await window.evaluate(() => document.querySelector('#ceCanvas').clientWidth);
  const [x, y] = [middle.x - width * 0.4, middle.y - width * 0.1].map(Math.round);
  await desktop.input('mousemove', x, y, 'click', 1);
  await window.press('ctrl+z');
  await window.waitInPage(shows, '#ceRedo:enabled');
  await window.press('ctrl+y');
  await window.waitInPage(shows, '#ceRedo:disabled');
  await window.click('#ceBody .row .primary');
  await waitFor(() => machine.config.exists('capes/index.json'));
  await window.waitInPage(shows, '.cape-card.selected');
});
