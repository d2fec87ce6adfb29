import assert from 'node:assert/strict';
import { test } from 'node:test';

import { comboFromEvent } from '../../ui/core/shortcuts.js';
import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { openLauncher, startLauncher } from '../support/page.js';
import { makePlayable } from '../support/play.js';

test('only keys with Ctrl, Alt or Meta, and F keys, make a combination', () => {
  for (const [event, combo] of [
    [{ key: 'k', metaKey: true, shiftKey: true, ctrlKey: true }, 'Ctrl+Shift+Meta+K'],
    [{ key: ' ', altKey: true }, 'Alt+Space'],
    [{ key: 'F5' }, 'F5'],
    [{ key: 'F', shiftKey: true }, null],
    [{ key: 'Control', ctrlKey: true }, null],
    [{ key: 'Super', ctrlKey: true }, null],
    [{ key: 'Unidentified', altKey: true }, null],
  ])
    assert.equal(comboFromEvent(event), combo);
});

test('the quick search ranks by the kind of match, and lists the actions last', async (t) => {
  const machine = await Machine.start(t);
  const names = ['A tagged one', 'Blow or not', 'Moss', 'New.World', 'Swords', 'Workshop', 'Zoo'];
  names.forEach((name, index) => writeInstance(machine, `i${index}`, { name }));
  const launcher = await openLauncher(machine, {
    settings: { library: { sortBy: 'name' }, instances: { i0: { tags: ['Work', 'PvP'] } } },
  });
  const { page } = launcher;
  const expectLabels = (labels) => launcher.expectTexts('.qs-item .t', labels);
  await page.keyboard.press('Control+k');
  await expectLabels([...names.slice(0, 6), 'Home', 'Library', 'Discover', 'Skins']);
  assert.equal(await page.textContent('.qs-item .d'), '1.21.1 · Vanilla · Work, PvP');

  await page.keyboard.type(' WOR');
  await expectLabels(['Workshop', 'New.World', 'Swords', 'A tagged one', 'Blow or not']);
  await page.fill('#qsInput', 'xyz');
  await page.keyboard.press('Enter');
  await launcher.expectTexts('#qsList', ['No matches.']);

  await page.fill('#qsInput', 'tis');
  for (const key of ['ArrowUp', 'ArrowDown', 'ArrowDown']) await page.keyboard.press(key);
  await launcher.expectTexts('.qs-item.sel .t', ['Settings']);
  await page.click('.qs-item:has-text("Statistics")');
  await page.waitForSelector('#tab-stats.active');
  assert.equal(await page.isVisible('#qs'), false);
});

test('Enter starts a game, and opens the page of one that runs', async (t) => {
  const machine = await Machine.start(t);
  makePlayable(machine);
  writeInstance(machine, 'a', { name: 'Alpha' });
  writeInstance(machine, 'b', { name: 'Beta' });
  const launcher = await openLauncher(machine, { settings: { behavior: { autoShowLogs: true } } });
  const { page } = launcher;
  const run = async (query, key) => {
    await page.keyboard.press('Control+k');
    await page.keyboard.type(query);
    await page.keyboard.press(key);
  };
  await run('bet', 'Enter');
  await launcher.expectTexts('.toast', ['Starting Beta…']);
  await launcher.expectStatus('Beta is running');
  await page.waitForSelector('#m-logs.active');

  await run('alp', 'Shift+Enter');
  await launcher.expectTexts('#mName', ['Alpha']);
  await run('bet', 'Enter');
  await launcher.expectTexts('#mName', ['Beta']);
  await launcher.expectTexts('.qs-item .chip', ['Running']);
  assert.deepEqual(launcher.callsTo('play'), [{ id: 'b', world: null }]);
  await page.click('#mPlay');
  await launcher.expectStatus('Beta closed');
});

test('shortcuts rest while the quick search or a dialog is open', async (t) => {
  const shortcuts = { quickSearch: 'Ctrl+K', checkUpdates: 'F2', goSettings: 'F2' };
  const { page } = await startLauncher(t, {
    settings: { shortcuts: { ...shortcuts, newInstance: 'Alt+N' } },
  });
  const after = async (...keys) => {
    for (const key of keys) await page.keyboard.press(key);
    return [await page.getAttribute('.tab.active', 'id'), await page.isVisible('#qs')];
  };
  assert.deepEqual(await after('Control+k', 'F2'), ['tab-home', true]);
  assert.deepEqual(await after('Control+k', 'F2'), ['tab-settings', false]);
  assert.deepEqual(await after('Control+k', 'Escape', 'Alt+n'), ['tab-instances', false]);
  assert.deepEqual(await after('Control+k', 'F2'), ['tab-instances', false]);
  assert.ok(await page.isVisible('#newDialog'));
});
