import assert from 'node:assert/strict';
import os from 'node:os';
import { test } from 'node:test';

import { Machine, start } from '../support/machine.js';
import { waitFor } from '../support/wait.js';

const DEFAULTS = {
  default_min_mem_mb: 512,
  default_max_mem_mb: 2048,
  java_path: null,
  client_id: null,
};
const settings = (min, max, javaPath) => ({ defaultMinMemMb: min, defaultMaxMemMb: max, javaPath });

test('settings fall back to the defaults, and saving keeps the client ID', async (t) => {
  const { machine, backend } = await start(t);
  assert.deepEqual(await backend.call('get_settings'), DEFAULTS);
  machine.data.write('settings.json', { client_id: 'mine', default_min_mem_mb: null });
  assert.deepEqual(await backend.call('get_settings'), DEFAULTS);

  machine.data.write('settings.json', { client_id: 'mine' });
  const saved = await backend.call('save_settings', settings(256, 65536, ' /usr/bin/java\n'));
  assert.deepEqual(saved, {
    default_min_mem_mb: 256,
    default_max_mem_mb: 65536,
    java_path: '/usr/bin/java',
    client_id: 'mine',
  });
  assert.equal(machine.data.read('settings.json'), JSON.stringify(saved, null, 2));
  assert.equal((await backend.call('save_settings', settings(256, 256, ' '))).java_path, null);
});

test('a save sets aside a settings file that does not read, rather than lose its texts', async (t) => {
  const { machine, backend } = await start(t);
  const damaged = '{"java_path": "/opt/java/bin/java", "client_id": "mine", "client_id": "mine"}';
  machine.data.write('settings.json', damaged);
  assert.deepEqual(await backend.call('get_settings'), DEFAULTS);

  const saved = await backend.call('save_settings', settings(512, 1024));
  assert.deepEqual(saved, { ...DEFAULTS, default_max_mem_mb: 1024 });
  const [aside, ...others] = machine.data.files().filter((name) => name !== 'settings.json');
  assert.match(aside, /^settings\.json\.corrupt-\d+$/);
  assert.deepEqual(others, []);
  assert.equal(machine.data.read(aside), damaged);
  assert.deepEqual(machine.data.json('settings.json'), saved);
});

test('bad memory limits and programs that are no Java are refused', async (t) => {
  const { machine, backend } = await start(t);
  for (const [min, max] of [
    [255, 1024],
    [1024, 1023],
    [512, 65537],
  ]) {
    assert.match(await backend.error('save_settings', settings(min, max)), /^Memory: min must be/);
  }
  for (const program of ['/missing/java', '/usr/bin/true', '/usr/bin/java\0.txt', '/usr/bin']) {
    assert.equal(
      await backend.error('save_settings', settings(512, 512, program)),
      'This is not a working Java executable',
    );
  }
  assert.deepEqual(machine.data.files(), []);
});

test('a kill in the middle of saving leaves the settings whole', async (t) => {
  const machine = await Machine.start(t);
  const client_id = 'x'.repeat(4e6);
  machine.data.write('settings.json', { client_id });
  for (let round = 0; round < 10; round++) {
    const backend = machine.startBackend();
    const saves = Array.from({ length: 20 }, (_, i) =>
      backend.send('save_settings', JSON.stringify(settings(256 + i, 512))),
    );
    await saves[round];
    await backend.kill();
    assert.ok(machine.data.json('settings.json').client_id === client_id);
  }
});

test('only known sites are opened, and what the opener prints is not taken for a reply', async (t) => {
  const { machine, backend } = await start(t);
  for (const url of [
    'http://modrinth.com/',
    'https://modrinth.com.evil.example/',
    'https://modrinth.com/a b',
    'https://modrinth.com/\u0085',
    'https://modrinth.com/\0',
    'file:///etc/passwd',
  ]) {
    assert.equal(await backend.error('open_url', { url }), 'This address is not allowed');
  }
  machine.standIn('xdg-open', `echo noise; echo "$@" >> "$0.log"`);
  const url = 'https://modrinth.com/mod/a;$(b)';
  assert.equal(await backend.call('open_url', { url }), null);
  await waitFor(() => machine.opened[0] === url);
  assert.equal(machine.opened.length, 1);
});

test('the memory is reported in whole MB', async (t) => {
  const { backend } = await start(t);
  assert.equal(await backend.call('system_memory_mb'), Math.floor(os.totalmem() / 2 ** 20));
});
