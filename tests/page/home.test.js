import assert from 'node:assert/strict';
import { test } from 'node:test';

import { MODRINTH_API, Modrinth } from '../support/fakes/modrinth.js';
import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { openLauncher } from '../support/page.js';
import { gate } from '../support/wait.js';

const UPDATES = '#homeUpdates :is(.t, .d, .note)';

const checkAllUpdates = (launcher, options) =>
  launcher.call('screens/home/update-check.js', 'checkAllUpdates', options);

/** One instance that is up to date, and one whose modpack, mod and shader are not. */
async function openWithUpdates(t, options) {
  const machine = await Machine.start(t);
  const modrinth = new Modrinth(machine.services);
  const { id: version_id } = modrinth.addPackVersion('sky', '1.0');
  const modpack = { project_id: 'sky', version_id, version_number: '1.0', title: 'Sky' };
  const old = writeInstance(machine, 'old', { loader: 'fabric', modpack });
  const fresh = writeInstance(machine, 'fresh', { loader: 'fabric' });
  modrinth.addPackVersion('sky', '2.0');
  modrinth.addProject('glow', { project_type: 'shader' });
  for (const [project, file] of [
    ['caves', 'mods/caves.jar'],
    ['glow', 'shaderpacks/glow.zip'],
  ]) {
    modrinth.addVersion(project, '1.0', { content: `${project} 1` });
    modrinth.addVersion(project, '2.0', { content: `${project} 2` });
    old.game.write(file, `${project} 1`);
    fresh.game.write(file, `${project} 2`);
  }
  return { launcher: await openLauncher(machine, options), machine, old };
}

test('the instances that were played last come first, as many as the settings say', async (t) => {
  const machine = await Machine.start(t);
  for (let i = 10; i < 32; i++) writeInstance(machine, `never-${i}`);
  writeInstance(machine, 'earlier', { last_played: 1000 });
  writeInstance(machine, 'latest', { last_played: Date.UTC(2025, 2, 4, 12) / 1000 });
  const launcher = await openLauncher(machine, {
    settings: { home: { recentCount: 3 } },
    browser: { timezoneId: 'UTC' },
  });
  await launcher.expectTexts('#homeRecent .t', ['latest', 'earlier', 'never-10']);
  assert.equal((await launcher.texts('#homeRecent .d'))[0], '1.21.1 · Vanilla · played 3/4/2025');

  for (const [setting, rows] of [
    [0, 5],
    [50, 20],
  ]) {
    await launcher.call('core/settings.js', 'setCfg', 'home.recentCount', setting);
    await launcher.goTo('home');
    await launcher.expectTexts('#homeRecent .play', Array(rows).fill('Play'));
  }
});

test('popular modpacks return with the network, and one becomes an instance', async (t) => {
  const machine = await Machine.start(t);
  const modrinth = new Modrinth(machine.services);
  const titles = [...'ABCDEFG'].map((letter) => `Pack${letter}`);
  for (const title of titles) modrinth.addPackVersion(title, '1.0');
  machine.services.offline = true;
  const launcher = await openLauncher(machine);
  await launcher.expectTexts('#homeRecent, #homePacks', [
    'No instances yet. Create one in the Library or install a modpack below.',
    'Could not load modpacks. Are you offline?',
  ]);

  machine.services.offline = false;
  await launcher.goTo('home');
  await launcher.expectTexts('#homePacks .t', titles.slice(0, 6));
  await launcher.page.click('#homePacks .item:has-text("PackB") .primary');
  await launcher.expectStatus('Created "PackB"');
  await launcher.expectTexts('#homeRecent .t', ['PackB']);

  await launcher.page.click('#homeMore');
  await launcher.expectTexts('#dTypes .active, #dResults .t', ['Modpacks', ...titles]);
});

test('the update check lists what is out of date, and never calls a failure up to date', async (t) => {
  const { launcher, machine } = await openWithUpdates(t);
  const { page } = launcher;
  machine.services.offline = true;
  await page.click('#homeCheck');
  await launcher.expectStatus(/^Could not check for updates: .*\nNo internet connection\?$/);
  assert.deepEqual(await launcher.texts(UPDATES), await launcher.texts('#status'));

  machine.services.offline = false;
  await page.click('#homeCheck');
  await launcher.expectStatus('1 instance(s) have updates');
  const rows = ['old', 'Modpack 1.0 → 2.0 · 2 content updates'];
  await launcher.expectTexts(UPDATES, rows);
  assert.ok((await launcher.storedSettings()).behavior.updates.lastCheck > 0);

  // A click during a check in the background leaves the block as it was.
  const [asked, answer] = [gate(), gate()];
  machine.services.post(`${MODRINTH_API}/version_files/update`, () => (asked.open(), answer));
  const background = checkAllUpdates(launcher, { quiet: true });
  await asked;
  await page.click('#homeCheck');
  await launcher.expectTexts(UPDATES, rows);
  answer.open({});
  await background;

  await launcher.backend.call('delete_instance', { id: 'old' });
  await launcher.call('core/instances.js', 'refresh');
  await launcher.expectTexts(UPDATES, ['Everything is up to date.']);
});

test("a row updates its instance's modpack, and opens its page", async (t) => {
  const { launcher } = await openWithUpdates(t);
  const { page } = launcher;
  await page.click('#homeCheck');
  await page.click('#homeUpdates :text("Update modpack")');
  await launcher.confirm();
  await launcher.expectStatus('Updated "old" to 2.0');
  await launcher.expectTexts(UPDATES, ['old', '2 content updates']);
  await page.click('#homeUpdates :text("Open")');
  await launcher.expectTexts('#mName, #mUpdateAll', ['old', 'Update all (2)']);
});

test('automatic updates replace content, but no modpack and nothing under a game', async (t) => {
  const { launcher, old } = await openWithUpdates(t);
  const apply = async () => {
    const { rows, applied } = await checkAllUpdates(launcher, { apply: true, quiet: true });
    return { applied, pending: rows.map(({ pack, count }) => [pack.latest, count]) };
  };
  await launcher.emit('status', { id: 'old', state: 'running' });
  assert.deepEqual(await apply(), { applied: 0, pending: [['2.0', 2]] });
  await launcher.emit('status', { id: 'old', state: 'exited' });
  assert.deepEqual(await apply(), { applied: 2, pending: [['2.0', 0]] });
  assert.deepEqual(old.game.files(), ['mods/caves-2.0.jar', 'shaderpacks/glow-2.0.zip']);
  await launcher.expectStatus('old closed');
});

test('a check that is due runs after the start, and then at every interval', async (t) => {
  const HOUR_MS = 3_600_000;
  const lastCheck = Math.floor((Date.now() - 7 * HOUR_MS) / 1000);
  const { launcher } = await openWithUpdates(t, {
    settings: { behavior: { updates: { intervalHours: 6, lastCheck } } },
    beforeLoad: ({ page }) => page.clock.install(),
  });
  await launcher.page.clock.fastForward(6000);
  await launcher.expectStatus('1 instance(s) have updates');

  await launcher.call('core/settings.js', 'setCfg', 'behavior.updates.autoUpdateMods', true);
  await launcher.setFocused(false);
  await launcher.page.clock.fastForward(6 * HOUR_MS);
  await launcher.expectTexts(UPDATES, ['old', 'Modpack 1.0 → 2.0']);
  await launcher.settled();
  const body = 'Updated 2 files automatically';
  assert.deepEqual(launcher.notifications, [{ title: 'Orvel', body }]);

  await launcher.call('core/settings.js', 'setCfg', 'behavior.updates.intervalHours', 0);
  await launcher.call('screens/home/update-schedule.js', 'scheduleUpdateChecks');
  const listings = launcher.callsTo('list_instances').length;
  await launcher.page.clock.fastForward(7 * HOUR_MS);
  assert.equal(launcher.callsTo('list_instances').length, listings);
});
