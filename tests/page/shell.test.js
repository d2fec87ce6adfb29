import assert from 'node:assert/strict';
import { test } from 'node:test';

import { normalizeList } from '../../ui/core/values.js';
import { eventually, startLauncher } from '../support/page.js';

test('the title bar drives the window, and the sidebar the tabs', async (t) => {
  const launcher = await startLauncher(t, { settings: { home: { startTab: 'skins' } } });
  const { page } = launcher;
  for (const selector of ['#min', '#max', '.brand', '#close']) await page.click(selector);
  const operations = ['minimize', 'toggle_maximize', 'start_dragging', 'close'];
  await eventually(
    () => operations.map((name) => launcher.callsTo(`shell:${name}`).length),
    [1, 1, 1, 1],
  );

  const shown = () =>
    page.$$eval('.tab.active, .nav-btn.active', (all) => all.map((e) => e.dataset.tab ?? e.id));
  assert.deepEqual(await shown(), ['home', 'tab-home']);
  await launcher.goTo('instances');
  assert.deepEqual(await shown(), ['instances', 'tab-instances']);
  await launcher.call('core/tabs.js', 'showTab', 'mdetail');
  assert.deepEqual(await shown(), ['instances', 'tab-mdetail']);
});

test('questions take turns, Escape cancels, and a kind can be switched off', async (t) => {
  const settings = { behavior: { confirmDialogs: { delete: false } } };
  const launcher = await startLauncher(t, { settings });
  const { page } = launcher;
  const ask = (...args) => launcher.call('core/dialogs.js', ...args);
  assert.equal(await ask('confirmDialog', 'Gone?', '', 'Delete', 'delete'), true);

  const first = ask('confirmDialog', 'First?', '', 'Update', 'update');
  await launcher.expectTexts('#confirmTitle', ['First?']);
  const second = ask('confirmDialog', 'Second?', '');
  await launcher.confirm();
  await launcher.expectTexts('#confirmDialog[open] h3', ['Second?']);
  await page.keyboard.press('Escape');
  assert.deepEqual([await first, await second], [true, false]);

  for (const [key, expected] of [
    ['Enter', 'new'],
    ['Escape', null],
  ]) {
    const answer = ask('promptDialog', 'Name', 'old');
    await page.waitForSelector('#promptInput');
    await page.keyboard.type(' new ');
    await page.keyboard.press(key);
    assert.equal(await answer, expected);
  }
});

test('a saved order is merged with the ids known now', () => {
  const merge = (list) =>
    normalizeList(list, ['a', 'b', 'c'])
      .map(({ id, visible }) => (visible ? id : `(${id})`))
      .join('');
  assert.equal(merge([{ id: 'b' }, { id: 'x' }, { id: 'b', visible: false }]), 'abc');
  assert.equal(merge([{ id: 'c', visible: false }, null, { id: 'a' }]), '(c)ab');
  assert.equal(merge('nonsense'), 'abc');
});
