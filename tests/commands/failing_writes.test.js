import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';

import { Modrinth, packFile } from '../support/fakes/modrinth.js';
import { startHosting } from '../support/hosting.js';
import { writeInstance } from '../support/instances.js';
import { skinPng } from '../support/png.js';
import { within } from '../support/wait.js';

// A write that passes a process's limit on the size of files kills it, at the same byte every time.
// Where that signal is ignored the write fails instead, as on a full disk.
const MISHAPS = [
  ['a kill in the middle of a write', [], /^the backend ended \(SIGXFSZ\)/],
  ['a full disk', ['env', '--ignore-signal=XFSZ'], /os error 27/],
];
/** Shorter than any record, but enough for the mods and the first file of a world. */
const LIMIT = 20;
const LAND = 'land'.repeat(100);

/** Gives a player's home, with a call for each kind of stored thing that changes it. */
async function startWithBelongings(t) {
  const { machine, services, backend, create } = await startHosting(t);
  const modrinth = new Modrinth(services);
  const mod = (name, number) => packFile(modrinth.addVersion(name, number, { content: name }));
  const world = (name) => ({ 'saves/W/level.dat': name, 'saves/W/region': name + LAND });

  modrinth.addPackVersion('pack', '1', { files: [mod('old')], overrides: world('pack') });
  await backend.call('install_modpack', { projectId: 'pack' });
  modrinth.addPackVersion('pack', '2', { files: [mod('new')] });
  for (const id of ['a', 'b'])
    writeInstance(machine, id, { loader: 'fabric' }).game.writeAll(world(id));
  const { id } = await create();
  const plugin = (name) => modrinth.addVersion(name, '1', { loaders: ['spigot'] });
  plugin('old-plugin');
  plugin('new-plugin');
  const addPlugin = (projectId) => ['server_content_install', { id, projectId, anyVersion: false }];
  await backend.call(...addPlugin('old-plugin'));
  const memory = (min) => ['save_settings', { defaultMinMemMb: min, defaultMaxMemMb: 2048 }];
  await backend.call(...memory(512));
  const skin = { data: skinPng().toString('base64'), name: 'Skin' };
  const { id: skinId } = await backend.call('skin_add_data', skin);
  await backend.call('add_offline_account', { name: 'Robin' });
  await backend.call('save_ui_settings', { settings: { schemaVersion: 1, note: 'old' } });
  await backend.call('install_mod', { id: 'a', kind: 'mod', projectId: 'old' });

  const calls = [
    ['rename_instance', { id: 'a', name: 'Renamed' }],
    ['add_offline_account', { name: 'Sasha' }],
    ['install_mod', { id: 'a', kind: 'mod', projectId: 'new' }],
    ['update_modpack', { id: 'pack' }],
    ['import_from_instance', { fromId: 'a', toId: 'b', categories: ['saves'] }],
    ['server_update', { id, name: 'Renamed' }],
    ['server_set_properties', { id, values: { motd: LAND } }],
    addPlugin('new-plugin'),
    memory(1024),
    ['save_ui_settings', { settings: { schemaVersion: 1, note: LAND } }],
    ['skin_update', { id: skinId, name: 'Renamed' }],
  ];
  return { machine, calls };
}

/** Resolves with the reply of a backend of its own, which can write no file longer than the limit. */
async function callWithLimit(machine, wrapper, command, args) {
  const backend = machine.startBackend(undefined, wrapper);
  await backend.call('system_memory_mb');
  execFileSync('prlimit', [`--pid=${backend.process.pid}`, `--fsize=${LIMIT}`, '--core=0']);
  const reply = await within(backend.send(command, JSON.stringify(args)), command);
  await backend.kill();
  return reply;
}

for (const [mishap, wrapper, failure] of MISHAPS) {
  test(`${mishap} loses no record and no world, and the command can be repeated`, async (t) => {
    const { machine, calls } = await startWithBelongings(t);
    const { home } = machine;
    const stored = home.files().map((file) => [file, home.read(file)]);
    for (const [command, args] of calls) {
      const { error } = await callWithLimit(machine, wrapper, command, args);
      assert.match(error ?? 'success', failure, `${command}: ${error}`);
      for (const [file, content] of stored)
        assert.equal(home.read(file), content, `${command} has changed ${file}`);
    }
    const backend = machine.startBackend();
    for (const [command, args] of calls) await backend.call(command, args);
  });
}
