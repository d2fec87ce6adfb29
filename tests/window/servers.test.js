import assert from 'node:assert/strict';
import { test } from 'node:test';

import { HostedServer, offerServers } from '../support/hosting.js';
import { Machine, isRunning } from '../support/machine.js';
import { openWindow } from '../support/window.js';

test('closing the window saves and ends every server that runs', async (t) => {
  const machine = await Machine.start(t);
  offerServers(machine);
  const backend = machine.startBackend();
  const servers = [];
  for (const fields of [{ name: 'Survival' }, { name: 'Mods', software: 'fabric' }])
    servers.push(await (await HostedServer.create(machine, backend, fields)).prepare());
  await backend.close();

  const window = await openWindow(machine);
  await window.call('core/tabs.js', 'showTab', 'servers');
  for (const { id } of servers)
    await window.call('core/bridge.js', 'invoke', 'server_start', { id });
  await window.waitInPage(() => document.querySelectorAll('.srv-badge.running').length === 2);
  const pids = servers.map((server) => server.pid);
  await window.close();
  for (const server of servers) assert.equal(server.data.read('world/level.dat'), 'saved');
  for (const pid of pids) assert.ok(!isRunning(pid));
});
