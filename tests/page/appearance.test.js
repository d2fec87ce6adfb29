import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DEFAULT_SETTINGS } from '../../ui/core/default-settings.js';
import { eventually, startLauncher } from '../support/page.js';
import { png } from '../support/png.js';

/** Waits until custom properties of the page, named without their dashes, have these values. */
const expectLook = ({ page }, expected) =>
  eventually(
    () =>
      page.evaluate((names) => {
        const value = (name) => document.documentElement.style.getPropertyValue(`--${name}`);
        return Object.fromEntries(names.map((name) => [name, value(name)]));
      }, Object.keys(expected)),
    expected,
  );

async function openAppearance(t, options) {
  const launcher = await startLauncher(t, options);
  await launcher.goToSettings('appearance');
  return launcher;
}

/** Clicks something that opens a file dialog, and answers that with `path`. */
function pick(launcher, selector, path) {
  launcher.dialogAnswers.push(path);
  return launcher.page.click(selector);
}

async function newTheme(launcher, name) {
  const { page } = launcher;
  await page.click('text=New theme');
  await page.fill('#teName', name);
  await page.fill('#te_bg', '#102030');
  await page.fill('#teRadius', '24');
  await page.click('#teSave');
  await page.waitForSelector('#themeDialog', { state: 'hidden' });
}

async function chooseImage(launcher, width) {
  await launcher.control('Type').selectOption('image');
  const file = launcher.machine.home.write('picture.png', png(width, 2));
  await pick(launcher, '#set-appearance >> text=/^(Choose|Change) image…/', file);
}

const backgrounds = ({ machine }) => machine.config.list('backgrounds');

test('theme, accent, gradient and fine tuning show at once and after a restart', async (t) => {
  const launcher = await openAppearance(t, { browser: { colorScheme: 'light' } });
  const { page } = launcher;
  await page.click('.theme-card:has-text("System")');
  await expectLook(launcher, { bg: '#f3f2f8' });
  await page.click('.theme-card:has-text("Midnight")');
  await launcher.control('Custom color').fill('#123456');
  await expectLook(launcher, { bg: '#0a0f1e', accent: '#123456' });
  await page.click('text=Use theme color');
  assert.equal(await launcher.control('Custom color').inputValue(), '#3b82f6');
  await page.click('.sw[title="#22c55e"]');

  for (const [label, value] of Object.entries({
    Type: 'gradient',
    Density: 'compact',
    Font: 'custom',
    Buttons: 'flat',
  }))
    await launcher.control(label).selectOption(value);
  for (const [label, value] of Object.entries({
    From: '#ff0000',
    To: '#0000ff',
    Angle: '90',
    'Surface opacity (glass)': '0.5',
    'Corner radius': '6',
    'Font name': 'Gothic',
    'Font size': '16',
  }))
    await launcher.control(label).fill(value);
  await launcher.control('Animations').uncheck();

  const zoom = () => launcher.callsTo('shell:set_zoom').at(-1).factor;
  await launcher.control('UI scale').hover({ position: { x: 159, y: 8 } });
  await page.mouse.down();
  await page.waitForSelector('.range:has-text("150 %")');
  assert.equal(zoom(), 1);
  await page.mouse.up();

  const expectEffects = async () => {
    const font = '"Gothic", "Segoe UI", system-ui, sans-serif';
    await expectLook(launcher, {
      bg: '#0a0f1e',
      accent: '#22c55e',
      rs: '0.5',
      d: '0.78',
      fs: '16px',
      font,
      'surface-a': '50%',
    });
    const gradient = 'linear-gradient(90deg, rgb(255, 0, 0), rgb(0, 0, 255))';
    await launcher.page.waitForSelector(`.flat.no-anim #bgfx[style*="${gradient}"]`);
    await eventually(zoom, 1.5);
  };
  await expectEffects();
  await launcher.restart();
  await expectEffects();
});

test('a theme is previewed, saved, edited, exported, deleted and imported', async (t) => {
  const launcher = await openAppearance(t, { settings: { appearance: { accent: '#22c55e' } } });
  const { page, machine } = launcher;
  for (const cancel of [() => page.click('#teCancel'), () => page.keyboard.press('Escape')]) {
    await page.click('text=New theme');
    await page.fill('#te_accent', '#ff8800');
    await page.selectOption('#teDensity', 'spacious');
    await expectLook(launcher, { accent: '#ff8800', d: '1.25' });
    await cancel();
    await expectLook(launcher, { accent: '#22c55e', d: '1' });
  }

  await newTheme(launcher, ' ');
  await newTheme(launcher, 'My theme');
  await expectLook(launcher, { bg: '#102030', rs: '2' });
  await page.click('.theme-card.active >> text=Edit');
  await page.fill('#teName', 'Ocean');
  await page.fill('#te_bg', '#001122');
  await page.click('#teSave');
  await launcher.expectStatus('Theme "Ocean" saved');
  assert.deepEqual(machine.config.list('themes'), ['my-theme-2.json', 'my-theme.json']);

  const file = machine.home.path('ocean.json');
  await pick(launcher, '.theme-card.active >> text=Export', file);
  await launcher.expectStatus('Theme exported');
  await page.click('.theme-card.active >> text=Delete');
  await launcher.confirm();
  await launcher.expectTexts('.theme-card.active b', ['Orvel Violet']);
  await pick(launcher, 'text=Import theme…', machine.home.write('bad.json', '{'));
  await launcher.expectStatus('This file is not valid JSON');
  await pick(launcher, 'text=Import theme…', file);
  await page.click('.theme-card b:has-text("Ocean")');
  await expectLook(launcher, { bg: '#001122' });
});

test('a theme that cannot be stored stays in the editor', async (t) => {
  const launcher = await openAppearance(t);
  launcher.machine.config.write('themes', 'a file where the folder should be');
  await launcher.page.click('text=New theme');
  await launcher.page.click('#teSave');
  await launcher.page.waitForSelector('#status.error');
  await launcher.page.waitForSelector('#themeDialog[open] #teSave:enabled');
});

test('old background images are deleted, but only after the settings were stored', async (t) => {
  // A key that a former version wrote goes with the reset as well.
  const launcher = await openAppearance(t, { settings: { appearance: { glass: true } } });
  const { machine } = launcher;
  const reset = async () => {
    await launcher.goToSettings('backup');
    await launcher.page.click('#set-backup .danger');
    await launcher.confirm();
  };
  await chooseImage(launcher, 1);
  await launcher.page.waitForSelector('.has-bg');
  await reset();
  await eventually(() => backgrounds(launcher), []);
  assert.deepEqual((await launcher.storedSettings()).appearance, DEFAULT_SETTINGS.appearance);

  await launcher.goToSettings('appearance');
  await chooseImage(launcher, 1);
  await launcher.page.waitForSelector('.has-bg');
  await chooseImage(launcher, 2);
  await eventually(() => launcher.callsTo('prune_backgrounds').length, 4);
  await launcher.settled();
  const stored = machine.config.json('settings.json');
  assert.deepEqual(backgrounds(launcher), [stored.appearance.background.value]);

  machine.config.write('settings.json', { ...stored, schemaVersion: 2 });
  await launcher.page.click('#set-appearance >> text="Remove"');
  await launcher.expectStatus(/is not overwritten/);
  await launcher.restart();
  await reset();
  await launcher.expectStatus('The settings file is read-only (written by a newer Orvel).');
  await launcher.page.click('#set-backup >> text=Import…');
  await launcher.settled();
  assert.equal(launcher.callsTo('shell:open_dialog').length, 3);
  assert.deepEqual(backgrounds(launcher), [stored.appearance.background.value]);
});

test('a backup restores settings, themes and background into an empty home', async (t) => {
  const settings = { behavior: { updates: { intervalHours: 6 } } };
  const old = await openAppearance(t, { settings });
  await newTheme(old, 'Ocean');
  await chooseImage(old, 1);
  await old.page.waitForSelector('.has-bg');
  await old.goToSettings('backup');
  await pick(old, '#set-backup >> text=Export…', old.machine.home.path('backup.json'));
  await old.expectStatus('Backup saved');
  const backup = old.machine.home.json('backup.json');
  backup.settings.language = 'de';
  backup.settings.favorites.items = [null, { projectId: '../x', kind: 'mod', title: 'x' }];

  const fresh = await startLauncher(t, { beforeLoad: ({ page }) => page.clock.install() });
  await fresh.goToSettings('backup');
  for (const [content, status] of [
    [{}, 'This is not a Orvel backup file'],
    [backup, /^Sicherung importiert \(1 /],
  ]) {
    await pick(fresh, '#set-backup >> text=Import…', fresh.machine.home.write('b.json', content));
    await fresh.confirm();
    await fresh.expectStatus(status);
  }
  await expectLook(fresh, { bg: '#102030', rs: '2' });
  await fresh.page.waitForSelector('.has-bg');
  assert.deepEqual((await fresh.storedSettings()).favorites.items, []);
  await fresh.page.clock.fastForward('06:00:00');
  await eventually(async () => (await fresh.storedSettings()).behavior.updates.lastCheck > 0, true);
});
