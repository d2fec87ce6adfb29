import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assetUrl } from '../support/fakes/game.js';
import { writeInstance } from '../support/instances.js';
import { Machine, isRunning } from '../support/machine.js';
import { makePlayable, runningGame } from '../support/play.js';
import { sha1 } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';
import { openWindow } from '../support/window.js';

async function openLibrary(t) {
  const machine = await Machine.start(t);
  makePlayable(machine);
  writeInstance(machine, 'a', { name: 'Survival' });
  return openWindow(machine, { settings: { home: { startTab: 'instances' } } });
}

async function playFirst(window) {
  await window.waitInPage(() => document.querySelector('#grid .play').textContent === 'Play');
  await window.click('#grid .play');
  return runningGame(window.machine, 'a');
}

test('a newcomer gets from an empty launcher to a game, a stop and a crash', async (t) => {
  const machine = await Machine.start(t);
  // The dialog proposes the newest release.
  makePlayable(machine).game.publishPlayable('26.1.2');
  const lastAsset = gate();
  machine.services.get(assetUrl(sha1('step')), () => lastAsset);
  const window = await openWindow(machine, { settings: { home: { startTab: 'instances' } } });
  const expectStatus = (text) =>
    window.waitInPage((text) => document.querySelector('#status').textContent === text, text);
  async function enter(field, text) {
    await window.click(field);
    await window.type(text);
    await window.waitInPage((f, text) => document.querySelector(f).value === text, field, text);
  }

  await window.click('#avatar');
  await window.click('#accPop .m-btn + .m-btn');
  await enter('#offlineName', 'Steve');
  await window.click('#offlineAdd');
  await window.locate('#avatar[title^="Steve"]');
  await window.click('.new-card');
  await enter('#newName', 'A');
  await window.waitInPage(() => document.querySelector('#newVersion').value === '26.1.2');
  await window.click('#newCreate:enabled');

  await window.click('#grid .play');
  await expectStatus('A: Downloading 1 / 2');
  await window.locate('#bar');
  lastAsset.open('step');
  const game = await runningGame(machine, 'a');
  assert.equal(game.option('--username'), 'Steve');
  await expectStatus('A is running');
  await window.click('#grid .play');
  await expectStatus('A closed');
  assert.equal(isRunning(game.pid), false);

  (await playFirst(window)).exit(3);
  await expectStatus('A crashed (exit code 3). Click here to see the log.');
});

test('the window makes way for a game and comes back, and a game outlives it', async (t) => {
  const window = await openLibrary(t);
  await window.desktop.run('wmctrl', '-i', '-r', window.id, '-e', '0,30,40,-1,-1');
  for (const [onLaunch, state] of [
    ['hide', 'hidden'],
    ['minimize', 'minimized'],
  ]) {
    await window.call('core/settings.js', 'setCfg', 'behavior.onLaunch', onLaunch);
    await window.call('core/settings.js', 'flushSettings');
    const game = await playFirst(window);
    await window.waitForState(state);
    game.exit(0);
    await window.desktop.waitForFocus('Orvel');
    assert.deepEqual(await window.geometry(), { x: 30, y: 40, width: 980, height: 640 });
  }

  const game = await playFirst(window);
  await window.waitForState('minimized');
  await window.close();
  assert.ok(isRunning(game.pid));
});

test('a window that one game hid comes back with the last game to end', async (t) => {
  const window = await openLibrary(t);
  const staying = await playFirst(window);
  writeInstance(window.machine, 'b', { name: 'Creative' });
  await window.call('core/settings.js', 'setCfg', 'behavior.onLaunch', 'hide');
  await window.call('core/settings.js', 'flushSettings');
  await window.call('core/bridge.js', 'invoke', 'play', { id: 'b' });
  const hiding = await runningGame(window.machine, 'b');
  await window.waitForState('hidden');
  hiding.exit(0);
  await waitFor(() => window.machine.data.json('instances/b/instance.json').last_played);
  staying.exit(0);
  await window.desktop.waitForFocus('Orvel');
});

test('a game that ends while the window is minimised is announced on the desktop', async (t) => {
  const window = await openLibrary(t);
  const { desktop } = window;
  await desktop.startServices();
  const game = await playFirst(window);
  await window.click('#min');
  await window.waitInPage(() => !document.hasFocus());
  game.exit(3);
  assert.deepEqual(await waitFor(() => desktop.notifications[0]), {
    title: 'Survival',
    body: 'The game crashed (exit code 3).',
  });
});
