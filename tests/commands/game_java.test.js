import assert from 'node:assert/strict';
import { test } from 'node:test';

import { fakeAdoptium, javaScript } from '../support/fakes/adoptium.js';
import { writeInstance } from '../support/instances.js';
import { failedStart, playOnce, startPlayable } from '../support/play.js';

const javaOf = ({ args }) => args.find((arg) => arg.startsWith('-Dstand-in.java='))?.split('=')[1];

/** So far ahead that the machine which runs the tests has none. */
const FUTURE = { component: 'future', majorVersion: 90 };

test('a chosen Java is used or refused, but never replaced', async (t) => {
  const { machine, backend } = await startPlayable(t);
  writeInstance(machine, 'a');
  const choose = (script) =>
    machine.data.write('settings.json', { java_path: ` ${machine.standIn('chosen', script)} ` });

  choose('exit 1');
  assert.match(await failedStart(backend, 'a'), /^The Java you chose does not work\./);
  choose(javaScript(8));
  assert.equal(
    await failedStart(backend, 'a'),
    'The Java you chose is version 8, but Minecraft 1.21.1 needs Java 17 or newer',
  );
  choose(javaScript(99));
  assert.equal(javaOf(await playOnce(machine, backend, 'a')), '99');
});

test("the machine's Java serves if it suits; a version that names none needs 8", async (t) => {
  const { machine, backend, game } = await startPlayable(t);
  machine.home.write('jdk/bin/java', `#!/bin/sh${javaScript(21)}`, { mode: 0o755 });
  machine.standIn('java', javaScript(8));
  game.publishPlayable('1.6.4', { javaVersion: null });
  writeInstance(machine, 'new');
  writeInstance(machine, 'old', { mc_version: '1.6.4' });
  assert.equal(javaOf(await playOnce(machine, backend, 'old')), '8');

  machine.env.JAVA_HOME = machine.home.path('jdk');
  const withHome = machine.startBackend();
  assert.equal(javaOf(await playOnce(machine, withHome, 'new')), '21');
  assert.equal(javaOf(await playOnce(machine, withHome, 'old')), '8');
});

test('a missing Java is downloaded once, and only if its checksum is right', async (t) => {
  const { machine, services, backend, game } = await startPlayable(t);
  const release = fakeAdoptium(services).release(FUTURE.majorVersion);
  game.publishPlayable('1.21.1', { javaVersion: FUTURE });
  writeInstance(machine, 'a');

  const { checksum } = release;
  release.checksum = undefined;
  assert.equal(await failedStart(backend, 'a'), 'The downloaded Java could not be found');
  release.checksum = '0'.repeat(64);
  assert.match(await failedStart(backend, 'a'), /^SHA256 mismatch/);
  assert.deepEqual(machine.data.list('runtime'), []);

  release.checksum = checksum;
  machine.data.write('runtime/java-90/bin/java', 'damaged');
  assert.equal(javaOf(await playOnce(machine, backend, 'a')), '90');
  assert.deepEqual(machine.data.list('runtime'), ['java-90']);
  services.offline = true;
  assert.equal(javaOf(await playOnce(machine, backend, 'a')), '90');
});
