import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Modrinth, packFile } from '../support/fakes/modrinth.js';
import { startHosting } from '../support/hosting.js';
import { writeInstance } from '../support/instances.js';
import { descendants, isRunning, start } from '../support/machine.js';
import { play, startPlayable } from '../support/play.js';
import { waitFor } from '../support/wait.js';

// What these tests interrupt would never end by itself.

async function closeWithChildren(backend) {
  const children = descendants(backend.process.pid);
  assert.notDeepEqual(children, []);
  await backend.close();
  await waitFor(() => !children.some(isRunning), 'the children to end');
}

/** Has `url` send its first byte and no more. Resolves once it is asked for. */
const stall = (services, url) =>
  new Promise((resolve) =>
    services.get(url, (_, response) => {
      response.writeHead(200, { 'content-length': 1000 });
      response.write('x', resolve);
    }),
  );

test("closing ends a loader's installer, whose work is not taken for done", async (t) => {
  const { machine, backend } = await startPlayable(t);
  writeInstance(machine, 'a', { loader: 'forge' });
  const launch = { env: [{ key: 'INSTALLER_FAULT', value: 'hangs' }] };
  machine.config.write('settings.json', { schemaVersion: 1, instances: { a: { launch } } });
  await play(backend, 'a');
  await waitFor(() => machine.data.exists('installer-hangs'));
  await closeWithChildren(backend);
  assert.ok(!machine.data.files().some((file) => file.endsWith('.installed')));
});

test('closing during the download of a pack leaves nothing of it', async (t) => {
  const { machine, services, backend } = await start(t);
  const modrinth = new Modrinth(services);
  const files = ['quick', 'slow'].map((name) => packFile(modrinth.addVersion(name)));
  modrinth.addPackVersion('pack', '1', { files });
  const stalled = stall(services, files[1].downloads[0]);
  const failure = backend.error('install_modpack', { projectId: 'pack' });
  await Promise.race([stalled, failure]);
  await backend.close();
  assert.match(await failure, /Orvel is closing$/);
  assert.deepEqual(machine.data.files(), []);
});

test("closing during a server's start ends the Java that it is asking", async (t) => {
  const { machine, backend, create } = await startHosting(t);
  const server = await (await create()).prepare();
  machine.standIn('java', 'sleep 1000 & touch "$0.asked"; wait');
  await server.call('start');
  await waitFor(() => machine.bin.exists('java.asked'));
  await closeWithChildren(backend);
});
