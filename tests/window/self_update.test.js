import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { builtProgram } from '../support/backend.js';
import { FakeReleases } from '../support/fakes/releases.js';
import { Machine } from '../support/machine.js';
import { waitFor } from '../support/wait.js';
import { openWindow } from '../support/window.js';

test('an update replaces the running program, which saves, ends and starts the new one', async (t) => {
  const machine = await Machine.start(t);
  const releases = new FakeReleases(machine);
  machine.env.UPDATE_ENDPOINT = releases.endpoint;
  machine.env.UPDATE_KEY = releases.key.publicKey;
  const program = machine.home.path('orvel');
  fs.copyFileSync(builtProgram('orvel-updatable'), program);
  const window = await openWindow(machine, { program });
  const check = () => window.click('#set-behavior .panel:last-child button');
  const expectText = (selector, text) =>
    window.waitInPage(
      (selector, text) => document.querySelector(selector)?.textContent === text,
      selector,
      text,
    );
  await window.click('#navItems [data-tab="settings"]');
  await window.click('#setTabs [data-set="behavior"]');

  releases.publish('', { version: await window.evaluate(() => window.orvel.version()) });
  await check();
  await expectText('.toast', 'Orvel is up to date');
  releases.publish('#!/bin/sh\ncd && cp .config/*/settings.json seen && mv seen seen.json\n');
  await check();
  await expectText('#updBanner b', 'Orvel 99.0.0 is available');

  // `setPath` starts no save, so only the closing of the window can store the last step.
  await window.evaluate(async () => {
    const { setPath } = await import(`${location.origin}/core/settings.js`);
    window.orvel.listen('update-progress', ({ payload }) =>
      setPath('library.tagFilter', payload.kind),
    );
  });
  await window.click('#updBanner .primary');
  await window.ended();
  await waitFor(() => machine.home.exists('seen.json'));
  assert.equal(machine.home.json('seen.json').library.tagFilter, 'finished');
});
