import assert from 'node:assert/strict';
import { test } from 'node:test';

import { accentVars } from '../../ui/core/colors.js';
import { DEFAULT_SETTINGS } from '../../ui/core/default-settings.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher, startLauncher } from '../support/page.js';

const setCfg = (launcher, path, value) => launcher.call('core/settings.js', 'setCfg', path, value);
const flush = (launcher) => launcher.call('core/settings.js', 'flushSettings');
const rootVars = ({ page }, ...names) =>
  page.evaluate(
    (names) => names.map((name) => document.documentElement.style.getPropertyValue(name)),
    names,
  );

async function changeLook(launcher, changes) {
  for (const [key, value] of Object.entries(changes))
    await setCfg(launcher, `appearance.${key}`, value);
  await launcher.call('core/appearance.js', 'applyAppearance');
}

test('a first start takes over the old local storage and writes the defaults', async (t) => {
  const beforeLoad = ({ page }) =>
    page.addInitScript(() => Object.assign(localStorage, { accent: '#FF8800', layout: 'classic' }));
  const { machine, page } = await startLauncher(t, { beforeLoad });
  const stored = machine.config.json('settings.json');
  assert.deepEqual([stored.appearance.accent, stored.instancePage.layout], ['#ff8800', 'classic']);
  assert.equal(await page.evaluate(() => localStorage.length), 0);
  for (const section of ['library', 'home', 'behavior', 'shortcuts', 'instanceSync', 'skins'])
    assert.deepEqual(stored[section], DEFAULT_SETTINGS[section], section);
});

test('a burst of changes is one save, and a change just before closing is stored', async (t) => {
  const launcher = await startLauncher(t, {
    settings: {},
    beforeLoad: ({ page }) => page.clock.install({ time: 0 }),
  });
  const stopTime = () => launcher.page.clock.pauseAt('2000-01-01');
  await stopTime();
  const savedCounts = () =>
    launcher.callsTo('save_ui_settings').map(({ settings }) => settings.home.recentCount);
  for (const count of [1, 2, 3]) {
    await setCfg(launcher, 'home.recentCount', count);
    await launcher.page.clock.runFor(200);
  }
  await launcher.page.clock.runFor(50);
  await eventually(savedCounts, [3]);

  await setCfg(launcher, 'home.recentCount', 9);
  await launcher.restart();
  assert.equal(launcher.machine.config.json('settings.json').home.recentCount, 9);
});

test('a failed save is reported and does not stop the next one', async (t) => {
  const launcher = await startLauncher(t);
  await setCfg(launcher, 'schemaVersion', 0);
  assert.equal(await flush(launcher), false);
  await launcher.expectStatus('Unsupported schema version 0');
  await setCfg(launcher, 'schemaVersion', 1);
  assert.equal(await flush(launcher), true);
});

test("a newer version's document is announced and never written", async (t) => {
  const launcher = await startLauncher(t, { settings: { schemaVersion: 2 } });
  await launcher.expectStatus(/newer version of Orvel \(schema 2\)/);
  await setCfg(launcher, 'language', 'de');
  assert.equal(await flush(launcher), false);
  await launcher.restart();
  assert.deepEqual(launcher.callsTo('save_ui_settings'), []);
});

test('an accent gives its shades and a readable text colour', () => {
  const shades = (hex) => Object.values(accentVars(hex));
  assert.deepEqual(shades('#8b5cf6'), ['#8b5cf6', '#b496f9', '#500de9', '#fff']);
  assert.deepEqual(shades('#fff'), ['#ffffff', '#d9d9d9', '#d1d1d1', '#000']);
  assert.equal(shades('#ff8800')[3], '#000');
  for (const bad of ['red', '#12345', '#123456;display:none', ['#123456'], null])
    assert.deepEqual(shades(bad), []);
});

test('the appearance follows the settings within their limits, and the desktop', async (t) => {
  const appearance = { theme: 'midnight', accent: '#FF8800', radius: 40, fontSize: 8, uiScale: 2 };
  const launcher = await startLauncher(t, { settings: { appearance } });
  assert.deepEqual(await rootVars(launcher, '--bg', '--accent', '--rs', '--fs'), [
    '#0a0f1e',
    '#FF8800',
    String(28 / 12),
    '11px',
  ]);
  assert.deepEqual(launcher.callsTo('shell:set_zoom'), [{ factor: 1.6 }]);
  assert.deepEqual((await launcher.storedSettings()).inGame.colors, {
    bg: '#0a0f1e',
    accent: '#ff8800',
  });

  launcher.shell.set_zoom = () => Promise.reject(new Error('refused'));
  await changeLook(launcher, {
    followSystem: true,
    radius: 'abc',
    uiScale: 0.8,
    fontFamily: 'custom',
    customFont: ' My"; Font ',
  });
  await eventually(
    () => rootVars(launcher, '--bg', '--rs', 'zoom', '--font'),
    ['#0d0b14', '1', '0.8', '"My Font", "Segoe UI", system-ui, sans-serif'],
  );
  await launcher.page.emulateMedia({ colorScheme: 'light' });
  await eventually(() => rootVars(launcher, '--bg', 'color-scheme'), ['#f3f2f8', 'light']);

  const idFor = (name) => launcher.call('core/themes.js', 'uniqueThemeId', name);
  assert.deepEqual(await Promise.all(['Über Theme!', '?!', 'System', 'Light'].map(idFor)), [
    'uber-theme',
    'theme',
    'system-2',
    'light-2',
  ]);
});

test('a background is fetched once, and a stored colour cannot bring its own CSS', async (t) => {
  const machine = await Machine.start(t);
  machine.config.write('backgrounds/bg-1.png', 'picture');
  const background = { type: 'image', value: 'bg-1.png' };
  const launcher = await openLauncher(machine, { settings: { appearance: { background } } });
  const layer = () =>
    launcher.page.$eval('#bgfx', ({ style }) => [style.backgroundImage, style.filter]);
  await changeLook(launcher, { 'background.blur': 3 });
  await eventually(layer, [`url("data:image/png;base64,${btoa('picture')}")`, 'blur(3px)']);
  assert.deepEqual(await rootVars(launcher, '--surface-a'), ['85%']);
  assert.equal(launcher.callsTo('get_background').length, 1);

  await changeLook(launcher, { 'background.value': 'missing.png' });
  await eventually(() => rootVars(launcher, '--surface-a'), ['100%']);

  const gradient = { from: '#fff', to: 'red), url(https://example.org/x', angle: 90 };
  await changeLook(launcher, { background: { type: 'gradient', gradient } });
  assert.deepEqual(await layer(), ['linear-gradient(90deg, rgb(255, 255, 255), rgb(0, 0, 0))', '']);
});
