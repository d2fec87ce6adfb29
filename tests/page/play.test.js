import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assetUrl, MANIFEST_URL } from '../support/fakes/game.js';
import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher } from '../support/page.js';
import { makePlayable, runningGame } from '../support/play.js';
import { reply, sha1 } from '../support/services.js';
import { gate } from '../support/wait.js';

async function openWithGame(t) {
  const machine = await Machine.start(t);
  makePlayable(machine);
  const instance = writeInstance(machine, 'a', { name: 'Alpha' });
  const settings = {
    home: { startTab: 'instances' },
    instancePage: { layout: 'classic' },
    sidebar: { pinnedInstances: ['a'] },
  };
  return { instance, launcher: await openLauncher(machine, { settings }) };
}

const controls =
  ({ page }) =>
  () =>
    page.evaluate(() => ({
      play: document.querySelector('.card .play').textContent,
      disabled: [...document.querySelectorAll('.card :disabled')].map((button) => button.className),
      pinMarked: document.querySelector('.pin.running') !== null,
    }));

const IDLE = { play: 'Play', disabled: [], pinMarked: false };

test('a newcomer adds an account, creates an instance and watches it download', async (t) => {
  const machine = await Machine.start(t);
  makePlayable(machine);
  const lastAsset = gate();
  machine.services.get(assetUrl(sha1('step')), () => lastAsset);
  const launcher = await openLauncher(machine, { settings: { home: { startTab: 'instances' } } });
  const { page } = launcher;
  await page.click('#avatar');
  await page.click('#accPop >> text=+ Add offline account');
  await page.fill('#offlineName', 'Steve');
  await page.click('#offlineAdd');
  await page.waitForSelector('#avatar[title^="Steve"]');
  await page.click('.new-card');
  await page.fill('#newName', 'Alpha');
  await page.selectOption('#newVersion', '1.21.1');
  await page.click('#newCreate');

  await page.click('.card .play');
  await launcher.expectStatus('Alpha: Downloading 1 / 2');
  await page.waitForSelector('#bar > div[style*="width: 50%"]');
  lastAsset.open('step');
  await launcher.expectStatus('Alpha is running');
  assert.equal((await runningGame(machine, 'alpha')).option('--username'), 'Steve');
});

test('a card follows its game through a redraw, a stop and a crash', async (t) => {
  const { launcher, instance } = await openWithGame(t);
  const { page, machine } = launcher;
  await page.click('.card .play');
  await launcher.expectStatus('Alpha is running');
  await launcher.settled();
  await page.click('.card .fav');
  assert.deepEqual(await controls(launcher)(), {
    play: 'Stop',
    disabled: ['dup', 'del'],
    pinMarked: true,
  });
  assert.equal(await page.isVisible('#bar'), false);
  await page.click('.card', { button: 'right' });
  await page.click('#ctx .danger-t');
  await launcher.expectStatus('Stop the instance before deleting it');
  await page.click('.card .play');
  await launcher.expectStatus('Alpha closed');
  await eventually(controls(launcher), IDLE);

  await page.click('.card .play');
  (await runningGame(machine, 'a')).exit(3);
  await launcher.expectStatus('Alpha crashed (exit code 3). Click here to see the log.');
  await page.click('#status');
  await eventually(() => machine.opened, [instance.game.path()]);
});

test('in the modern layout the crash notice leads to the log, by keyboard too', async (t) => {
  const { launcher, instance } = await openWithGame(t);
  instance.game.write('logs/latest.log', 'Out of memory');
  await launcher.call('core/settings.js', 'setCfg', 'instancePage.layout', 'modern');
  await launcher.emit('status', { id: 'a', state: 'exited', crashed: true, code: null });
  await launcher.expectStatus('Alpha crashed (exit code ?). Click here to see the log.');
  await launcher.page.press('#status', 'Enter');
  await launcher.expectTexts('#m-logs.active #logView', ['Out of memory']);
});

test('a starting game locks its card until the start fails', async (t) => {
  const { launcher } = await openWithGame(t);
  const manifest = gate();
  launcher.machine.services.get(MANIFEST_URL, () => manifest.then(() => reply(404)));
  await launcher.page.click('.card .play');
  await eventually(controls(launcher), {
    play: 'Starting…',
    disabled: ['play', 'dup', 'del'],
    pinMarked: false,
  });
  manifest.open();
  await launcher.expectStatus(/^Alpha: .*404/);
  await eventually(controls(launcher), IDLE);
});
