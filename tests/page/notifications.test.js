import assert from 'node:assert/strict';
import { test } from 'node:test';

import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { openLauncher } from '../support/page.js';

test('an ended game is announced as the settings say, and only to a user who is away', async (t) => {
  const machine = await Machine.start(t);
  writeInstance(machine, 'a', { name: 'Alpha' });
  const launcher = await openLauncher(machine);
  for (const [focused, notifyOnExit, notifyOnCrash, crashed, body] of [
    [false, true, false, false, 'The game was closed.'],
    [false, false, true, true, 'The game crashed (exit code ?).'],
    [false, true, false, true],
    [false, false, true, false],
    [true, true, true, true],
  ]) {
    await launcher.setFocused(focused);
    await launcher.call('core/settings.js', 'setCfg', 'behavior', { notifyOnExit, notifyOnCrash });
    const before = launcher.notifications.length;
    await launcher.emit('status', { id: 'a', state: 'exited', crashed, code: null });
    await launcher.settled();
    assert.deepEqual(launcher.notifications.slice(before), body ? [{ title: 'Alpha', body }] : []);
  }
});
