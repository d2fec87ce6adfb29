import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Modrinth } from '../support/fakes/modrinth.js';
import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher, startLauncher } from '../support/page.js';

async function openWithInstances(t, options) {
  const machine = await Machine.start(t);
  const modrinth = new Modrinth(machine.services);
  for (let n = 0; n < 25; n++) modrinth.addProject(`mod${n}`);
  writeInstance(machine, 'a', { name: 'Alpha', last_played: 1 });
  writeInstance(machine, 'b', { name: 'Beta', last_played: 2 });
  return openLauncher(machine, options);
}

const valuesOf = ({ page }, selector, key) =>
  page.locator(selector).evaluateAll((found, key) => found.map(({ dataset }) => dataset[key]), key);

const checkBox = ({ page }, row, label) =>
  page.locator(`.ctl:has-text("${row}")`).getByLabel(label);

test('the Interface page arranges the sidebar and Home, and switches the language', async (t) => {
  const launcher = await openWithInstances(t);
  const { page } = launcher;
  await launcher.goToSettings('layout');
  assert.ok(await launcher.control('Settings').isDisabled());
  await launcher.control('Icons only').uncheck();
  await launcher.control('Skins').uncheck();
  await page.click('.orow:has-text("Settings") .up');
  // The keyboard follows the entry.
  await page.keyboard.press('Enter');
  const nav = ['Home', 'Library', 'Discover', 'Settings', 'Statistics', 'Servers'];
  await launcher.expectTexts('#navItems span', nav);
  await launcher.control('Popular modpacks').uncheck();
  await page.click('.orow:has-text("Jump back in") .down');
  await launcher.control('Recently played').fill('1');
  await launcher.control('Start page').selectOption('instances');
  await launcher.control('Language').selectOption('de');
  await launcher.expectTexts('.stab.active, #setHeadTitle', ['Oberfläche', 'Oberfläche']);

  await launcher.restart();
  await launcher.page.waitForSelector('#tab-instances.active');
  await launcher.expectTexts('#navItems :nth-child(4) > span', ['Einstellungen']);
  await launcher.goTo('home');
  assert.deepEqual(await valuesOf(launcher, '.home-block:visible', 'section'), [
    'updates',
    'recent',
  ]);
  await launcher.expectTexts('#homeRecent .t', ['Beta']);
});

test('an order list puts the list that it draws in the settings', async (t) => {
  const sections = [{ id: 'packs', visible: false }, { id: 'gone' }];
  const launcher = await startLauncher(t, { settings: { home: { sections } } });
  await launcher.goToSettings('layout');
  await eventually(
    () => launcher.call('core/settings.js', 'getPath', 'home.sections'),
    [
      { id: 'recent', visible: true },
      { id: 'updates', visible: true },
      { id: 'packs', visible: false },
    ],
  );
});

test('the Library page changes the library, the search lists and the instance page', async (t) => {
  const launcher = await openWithInstances(t);
  const { page } = launcher;
  await launcher.goTo('discover');
  await page.waitForSelector('#dResults .item');
  await launcher.goToSettings('library');
  await launcher.control('Browsing lists').selectOption('pages');
  await launcher.control('Show toolbar above the library').check();
  await launcher.control('View').selectOption('list');
  await launcher.control('Sort by').selectOption('name');
  await checkBox(launcher, 'Shown on cards', 'Playtime').uncheck();
  await launcher.control('Default tab').selectOption('files');
  await checkBox(launcher, 'Visible tabs', 'Worlds').uncheck();
  await checkBox(launcher, 'Content list columns', 'Type').check();
  await page.click('#set-library >> text=+ Group');
  await launcher.answerPrompt('Old');
  // The default list is in another order than the check boxes.
  assert.deepEqual((await launcher.storedSettings()).library.cardFields, ['version', 'loader']);

  const expectEffects = async () => {
    const { page } = launcher;
    await launcher.goTo('discover');
    await page.waitForSelector('#dPager .cur');
    await launcher.goTo('instances');
    await page.waitForSelector('#libToolbar');
    await page.waitForSelector('.lib-group-head:has-text("Old")');
    await launcher.expectTexts('.lib-items.list .nm', ['Alpha', 'Beta']);
    await page.click('.nm:has-text("Alpha")');
    await page.waitForSelector('#m-files.active');
    assert.equal(await page.isVisible('[data-mtab="worlds"]'), false);
    await page.click('[data-mtab="content"]');
    await launcher.expectTexts('#mHead .m-col', ['Version', 'Type']);
  };
  await expectEffects();
  await launcher.restart();
  await expectEffects();

  await launcher.goToSettings('library');
  await launcher.control('Layout').selectOption('classic');
  await launcher.goTo('instances');
  await launcher.page.click('.nm:has-text("Alpha")');
  await launcher.page.waitForSelector('#tab-detail.active');
});

test('the Behavior page stores each choice where it is read, and starts the checks', async (t) => {
  const launcher = await openWithInstances(t, { beforeLoad: ({ page }) => page.clock.install() });
  await launcher.goToSettings('behavior');
  await launcher.control('Launcher while the game runs').selectOption('hide');
  await launcher.control('Check regularly').selectOption('6');
  await launcher.page.clock.fastForward('06:00:00');
  const lastCheck = async () => (await launcher.storedSettings()).behavior.updates.lastCheck;
  await eventually(async () => (await lastCheck()) > 0, true);

  for (const [label, path, value] of [
    ['Show the log automatically', 'behavior.autoShowLogs', true],
    ['Notify when the game closes', 'behavior.notifyOnExit', false],
    ['Notify when the game crashes', 'behavior.notifyOnCrash', false],
    ['Orvel menu theme', 'inGame.menuTheme', false],
    ['Check for updates on start', 'behavior.updates.checkOnStart', true],
    ['Install mod updates automatically', 'behavior.updates.autoUpdateMods', true],
    ['Ask before deleting', 'behavior.confirmDialogs.delete', false],
    ['Ask before updating', 'behavior.confirmDialogs.update', false],
  ]) {
    await launcher.control(label).click();
    assert.equal(await launcher.call('core/settings.js', 'getPath', path), value, label);
  }
  await launcher.page.waitForSelector('.menu-preview.off');

  await launcher.restart();
  const { onLaunch, updates } = (await launcher.storedSettings()).behavior;
  assert.deepEqual([onLaunch, updates.intervalHours], ['hide', 6]);
  await launcher.goTo('instances');
  await launcher.page.hover('.card');
  await launcher.page.click('.del[data-id="b"]');
  await eventually(() => launcher.machine.data.list('instances'), ['a']);
});

test('the search finds pages, panels and single rows, also on pages that fill in late', async (t) => {
  const launcher = await openWithInstances(t, {
    settings: { instanceSync: { source: 'a' }, home: { startTab: 'instances' } },
  });
  const { page } = launcher;
  const panels = () => valuesOf(launcher, '.set-page .panel:visible', 'k');
  await launcher.goToSettings('backup');
  await page.keyboard.press('Control+f');
  await page.keyboard.type('alpha');
  await eventually(panels, ['Source instance']);

  for (const [query, count, found] of [
    ['RAM', 2, ['New instances']],
    ['ubernehmen', 6, ['Source instance', 'What is synced', 'When it is synced']],
    ['light  dark', 2, ['Theme']],
    ['game crashes', 1, ['Game start']],
  ]) {
    await page.fill('#setSearch', query);
    await launcher.expectTexts('#setCount', [`${count} results for "${query}"`]);
    assert.deepEqual(await panels(), found);
  }
  // A combining mark alone leaves no word once accents are dropped, and finds nothing.
  await launcher.call('screens/settings/filter.js', 'applySettingsFilter', '\u0301');
  await launcher.expectTexts('#setCount', ['1 results for "game crashes"']);
  assert.deepEqual(await panels(), ['Game start']);
  await launcher.goTo('instances');
  await launcher.goTo('settings');
  await launcher.expectTexts('.ctl:visible', ['Notify when the game crashes']);
  await page.waitForSelector('.ctl.sf-hit');

  // A page that redraws itself stays filtered.
  await page.fill('#setSearch', 'wallpaper');
  await eventually(panels, ['Background']);
  await launcher.control('Type').selectOption('gradient');
  await launcher.expectTexts('#setCount', ['6 results for "wallpaper"']);
  assert.deepEqual(await panels(), ['Background']);

  await page.fill('#setSearch', 'constructor');
  await page.waitForSelector('#setNoResult');
  assert.deepEqual(launcher.callsTo('discover_search'), []);
  await page.keyboard.press('Escape');
  await eventually(panels, ['Backup', 'Reset']);
  await page.click('[data-set="general"]');
  await eventually(panels, ['New instances', 'Java', 'Advanced']);
});

const cap = (action) => `.cap[data-action="${action}"]`;

test('a recorded shortcut works after a restart; plain keys and taken ones are refused', async (t) => {
  const launcher = await startLauncher(t);
  const { page } = launcher;
  await launcher.goToSettings('shortcuts');
  await page.click(cap('goLibrary'));
  for (const key of ['k', 'Shift+K']) await page.keyboard.press(key);
  for (const key of ['Super', 'Unidentified'])
    await page.dispatchEvent('body', 'keydown', { key, ctrlKey: true });
  await launcher.expectTexts(cap('goLibrary'), ['Press keys…']);
  await page.keyboard.press('Control+k');
  await launcher.expectTexts('.toast', ['Ctrl+K is already used for "Quick search"']);
  assert.equal(await page.isVisible('#qs'), false);
  await page.click(cap('goLibrary'));
  await page.keyboard.press('Control+Shift+L');
  await launcher.expectTexts(cap('goLibrary'), ['Ctrl+Shift+L']);

  await launcher.restart();
  await launcher.page.keyboard.press('Control+Shift+L');
  await launcher.page.waitForSelector('#tab-instances.active');
  await launcher.goToSettings('shortcuts');
  await launcher.page.click('.sc-row .m-btn');
  await launcher.expectTexts('.cap:not(.unset)', ['Ctrl+Shift+L']);
  await launcher.page.click('text=Reset to defaults');
  await launcher.expectTexts('.cap:not(.unset)', ['Ctrl+K']);
});

test('a recording that is left behind gives the keyboard back', async (t) => {
  const launcher = await startLauncher(t);
  const { page } = launcher;
  for (const leave of [
    () => page.keyboard.press('Escape'),
    () => page.click('.sc-row:nth-of-type(2) .m-btn'),
    () => page.click('[data-set="backup"]'),
    () => launcher.call('core/tabs.js', 'showTab', 'stats'),
    () => launcher.call('core/rerender.js', 'rerenderAll'),
  ]) {
    await launcher.goToSettings('shortcuts');
    await page.click(cap('goHome'));
    await leave();
    await page.keyboard.press('F7');
    assert.equal((await launcher.storedSettings()).shortcuts.goHome, '', String(leave));
  }
});
