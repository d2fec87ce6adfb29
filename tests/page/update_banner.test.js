import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import { projectDir } from '../support/backend.js';
import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher, startLauncher } from '../support/page.js';
import { makePlayable, runningGame } from '../support/play.js';
import { gate } from '../support/wait.js';

const CHECK = '#set-behavior >> text="Check for updates"';

/** The page of a build that can update itself, in which the window finds version 2.0.0. */
async function withUpdater({ page, shell }) {
  shell.check_update = () => ({ version: '2.0.0', notes: 'n'.repeat(1000) });
  await page.addInitScript({ path: path.join(projectDir, 'app/src/shell/bridge_updater.js') });
}

test('checks by the clock keep failures to themselves, and offer again after "Later"', async (t) => {
  const launcher = await startLauncher(t, {
    beforeLoad: (launcher) => launcher.page.clock.install().then(() => withUpdater(launcher)),
  });
  const { page, shell } = launcher;
  const sixHoursPass = async () => {
    await page.clock.fastForward('06:00:00');
    await launcher.settled();
  };
  await page.clock.fastForward(6000);
  await launcher.expectTexts('#updBanner > :is(b, p)', [
    'Orvel 2.0.0 is available',
    'n'.repeat(300),
  ]);
  await sixHoursPass();
  assert.equal(launcher.callsTo('shell:check_update').length, 1);
  await page.click('#updBanner >> text=Later');

  const findUpdate = shell.check_update;
  shell.check_update = () => Promise.reject(new Error('offline'));
  await sixHoursPass();
  await launcher.goToSettings('behavior');
  await page.click(CHECK);
  await launcher.expectTexts('.toast', ['Could not check for updates: offline']);
  assert.equal(await page.isVisible('#updBanner'), false);
  shell.check_update = findUpdate;
  await sixHoursPass();
  await page.waitForSelector('#updBanner');
});

test('an update waits for the games, shows its progress and is offered again on failure', async (t) => {
  const machine = await Machine.start(t);
  makePlayable(machine);
  writeInstance(machine, 'a');
  const launcher = await openLauncher(machine, { beforeLoad: withUpdater });
  const { page, shell } = launcher;
  await page.click('#homeRecent .play');
  await launcher.goToSettings('behavior');
  await page.click(CHECK);
  await page.click('#updBanner .primary');
  await page.waitForSelector('.toast.err:has-text("Close the running games first")');
  (await runningGame(machine, 'a')).exit(0);
  await launcher.expectStatus('a closed');

  const verified = gate();
  shell.install_update = () => verified.then(() => Promise.reject(new Error('bad signature')));
  await page.click('#updBanner .primary');
  for (const [kind, bytes, text] of [
    ['started', 200, 'Downloading update… 0%'],
    ['received', 50, 'Downloading update… 25%'],
    ['received', 900, 'Downloading update… 100%'],
    ['started', null, 'Downloading update…'],
    ['finished', null, 'Installing the update, Orvel restarts…'],
  ]) {
    await launcher.emit('update-progress', { kind, bytes });
    await launcher.expectTexts('#updBanner', [text]);
  }
  verified.open();
  await page.waitForSelector('.toast.err:has-text("The update failed: bad signature")');
  shell.install_update = () => null;
  await page.click('#updBanner .primary');
  await eventually(() => launcher.callsTo('shell:close').length, 1);
});

test('a build without an updater says so', async (t) => {
  const launcher = await startLauncher(t);
  await launcher.goToSettings('behavior');
  await launcher.page.click(CHECK);
  await launcher.expectTexts('.toast', ['Updates are not available in this build']);
});
