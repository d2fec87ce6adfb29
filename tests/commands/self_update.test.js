import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';

import { FakeReleases, SigningKey } from '../support/fakes/releases.js';
import { Machine } from '../support/machine.js';
import { cutShort } from '../support/services.js';

const NEW_PROGRAM = `#!/bin/sh\necho new\n${'#\n'.repeat(200_000)}`;

async function setUp(t) {
  const machine = await Machine.start(t);
  const releases = new FakeReleases(machine);
  const backend = machine.startBackend('orvel-update-driver');
  const folder = machine.home.folder('programs');
  const program = folder.write('orvel', 'old');
  const args = { endpoint: releases.endpoint, key: releases.key.publicKey, program };
  return { machine, releases, backend, folder, args };
}

test('a signed release takes the place of the program', async (t) => {
  const { releases, backend, folder, args } = await setUp(t);
  releases.publish(NEW_PROGRAM, { version: 'v99.0.0' });
  assert.equal(await backend.call('update', args), '99.0.0');
  assert.equal(execFileSync(args.program, { encoding: 'utf8' }), 'new\n');
  assert.deepEqual(folder.files(), ['orvel']);

  const [first, ...pieces] = backend.payloads('update-progress');
  assert.deepEqual(first, { kind: 'started', bytes: NEW_PROGRAM.length });
  assert.equal(pieces.pop().kind, 'finished');
  assert.equal(
    pieces.reduce((sum, { bytes }) => sum + bytes, 0),
    NEW_PROGRAM.length,
  );

  releases.publish('legacy', { signature: releases.key.sign('legacy', '-l') });
  await backend.call('update', args);
  assert.equal(folder.read('orvel'), 'legacy');
});

test('nothing else does', async (t) => {
  const { machine, releases, backend, folder, args } = await setUp(t);
  const signature = releases.key.sign(NEW_PROGRAM);
  const legacy = releases.key.sign(NEW_PROGRAM, '-l');
  const changed = NEW_PROGRAM.replace('new', 'nev');
  for (const [release, error] of [
    [{ served: changed }, /^The update does not match its signature$/],
    [{ served: changed, signature: legacy }, /does not match/],
    [{ signature: signature.replace('timestamp', 'Timestamp') }, /does not match/],
    [{ signature: new SigningKey(machine, 'foreign').sign(NEW_PROGRAM) }, /another key/],
    [{ signature: signature.split('\n', 3).join('\n') }, /signature is malformed/],
    [{ served: cutShort(NEW_PROGRAM) }, /^error /],
    [{ url: 'http://updates.example/orvel' }, /https only/],
    [{ version: 'latest' }, /not a valid version/],
  ]) {
    releases.publish(NEW_PROGRAM, release);
    assert.match(await backend.error('update', args), error);
  }
  const endpoint = releases.endpoint.replace('https', 'http');
  assert.match(await backend.error('update', { ...args, endpoint }), /https only/);
  releases.publish(NEW_PROGRAM, { version: '1.0.0' });
  assert.equal(await backend.call('update', args), null);
  assert.deepEqual([folder.files(), folder.read('orvel')], [['orvel'], 'old']);
});
