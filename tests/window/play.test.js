import assert from 'node:assert/strict';
import { test } from 'node:test';

import { writeInstance } from '../support/instances.js';
import { Machine, isRunning } from '../support/machine.js';
import { makePlayable, runningGame } from '../support/play.js';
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
