import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { builtProgram } from '../support/backend.js';
import { FakeReleases } from '../support/fakes/releases.js';
import { Machine } from '../support/machine.js';
import { gate, waitFor } from '../support/wait.js';
import { openWindow } from '../support/window.js';

test('an update replaces the running program, which saves, ends and starts the new one', async (t) => {
  const machine = await Machine.start(t);
  const releases = new FakeReleases(machine);
  machine.env.UPDATE_ENDPOINT = releases.endpoint;
  machine.env.UPDATE_KEY = releases.key.publicKey;
  const program = machine.home.path('orvel');
  fs.copyFileSync(builtProgram('orvel-updatable'), program);
  const window = await openWindow(machine, { program });
  const check = () => window.evaluate(() => window.orvel.updater.check());

  releases.publish('', { version: await window.evaluate(() => window.orvel.version()) });
  assert.equal(await check(), null);
  const script = '#!/bin/sh\ncd && cp .config/*/settings.json seen && mv seen seen.json\n';
  const download = gate();
  releases.publish(script, { served: () => download.then(() => script) });
  assert.deepEqual(await check(), { version: '99.0.0', notes: 'Faster.' });

  await window.evaluate(() => {
    const settings = import(`${location.origin}/core/settings.js`);
    Promise.all([window.orvel.updater.check(), settings]).then(([update, { setPath }]) =>
      update.downloadAndInstall(({ kind }) => setPath('library.tagFilter', kind)),
    );
  });
  download.open();
  await window.ended();
  await waitFor(() => machine.home.exists('seen.json'));
  assert.equal(machine.home.json('seen.json').library.tagFilter, 'finished');
});
