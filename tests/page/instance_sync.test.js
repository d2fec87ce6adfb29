import assert from 'node:assert/strict';
import { test } from 'node:test';

import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { openLauncher } from '../support/page.js';
import { makePlayable, runningGame } from '../support/play.js';

const COPY_NOW = 'text=Copy to all instances now';

/** Three instances, each with its own id for options and server list. */
async function openWithSync(t, instanceSync) {
  const machine = await Machine.start(t);
  makePlayable(machine);
  for (const id of ['a', 'b', 'c'])
    writeInstance(machine, id, { name: id.toUpperCase() }).game.writeAll({
      'options.txt': id,
      'servers.dat': id,
    });
  return openLauncher(machine, { settings: { instanceSync } });
}

const contents = ({ machine }, file, ids = ['a', 'b', 'c']) =>
  ids.map((id) => machine.data.read(`instances/${id}/game/${file}`)).join('');

async function copyToAll(launcher) {
  await launcher.page.click(COPY_NOW);
  await launcher.confirm();
}

test('the chosen categories of the source are copied into all other instances', async (t) => {
  const launcher = await openWithSync(t, { source: 'deleted' });
  const { page } = launcher;
  await launcher.goToSettings('sync');
  await page.waitForSelector('text=Choose a source instance to turn this on.');
  await launcher.control('Take settings from').selectOption('B · 1.21.1 · Vanilla');
  await launcher.control('Game settings').uncheck();
  await launcher.control('Server list').uncheck();
  assert.ok(await page.isDisabled(COPY_NOW));
  await launcher.control('Server list').check();
  await copyToAll(launcher);
  await launcher.expectStatus('Copied the settings of B into 2 instances');
  assert.equal(contents(launcher, 'servers.dat'), 'bbb');
  assert.equal(contents(launcher, 'options.txt'), 'abc');

  await launcher.control('Take settings from').selectOption('a');
  await launcher.control('Game settings').check();
  await launcher.control('Before every start').check();
  await launcher.restart();
  await launcher.page.click('#homeRecent .play[data-id="c"]');
  await runningGame(launcher.machine, 'c');
  assert.match(contents(launcher, 'options.txt'), /^aba/);
});

test('instances that got nothing because the source runs count as failed', async (t) => {
  const launcher = await openWithSync(t, { source: 'a' });
  await launcher.page.click('#homeRecent .play[data-id="a"]');
  await launcher.expectStatus('A is running');
  await launcher.goToSettings('sync');
  await copyToAll(launcher);
  await launcher.expectStatus(
    'Copied into 0 of 2 instances, 2 could not be updated (is the game running?)',
  );
});

test('nothing is copied while the stored settings name another source', async (t) => {
  const launcher = await openWithSync(t, { source: 'a' });
  await launcher.goToSettings('sync');
  const stored = await launcher.storedSettings();
  launcher.machine.config.write('settings.json', { ...stored, schemaVersion: 2 });
  for (const reason of [/is not overwritten/, /is read-only/]) {
    await launcher.control('Take settings from').selectOption('b');
    await copyToAll(launcher);
    await launcher.page.waitForSelector('#set-sync button:enabled');
    await launcher.expectStatus(reason);
    assert.deepEqual(launcher.callsTo('sync_instance'), []);
    await launcher.restart();
    await launcher.goToSettings('sync');
  }
});

test('a new instance gets the settings after a question, at once or never', async (t) => {
  const launcher = await openWithSync(t, { source: 'a' });
  const { page } = launcher;
  const create = async (name, mode) => {
    await launcher.goToSettings('sync');
    await launcher.settled();
    await launcher.control('New instance').selectOption(mode);
    await launcher.goTo('instances');
    await page.click('.new-card');
    await page.fill('#newName', name);
    await page.click('#newCreate');
    await page.waitForSelector(`.play[data-id="${name}"]`);
  };
  await create('never', 'never');
  await create('declined', 'ask');
  await launcher.expectTexts('#confirmText', [
    'Copy Game settings, Server list from "A" into "declined"?',
  ]);
  await launcher.confirm(false);
  await create('accepted', 'ask');
  await launcher.confirm();
  await create('always', 'always');
  await page.waitForSelector('.toast:has-text("Copied 2 files from A into always")');
  assert.deepEqual(launcher.callsTo('sync_instance'), [{ id: 'accepted' }, { id: 'always' }]);
  assert.equal(contents(launcher, 'options.txt', ['accepted', 'always']), 'aa');
});
