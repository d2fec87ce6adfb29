import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { test } from 'node:test';

import { writeInstance } from '../support/instances.js';
import { start } from '../support/machine.js';
import { playUntilRunning, startPlayable } from '../support/play.js';
import { waitFor } from '../support/wait.js';

const PAIR = { fromId: 'from', toId: 'to' };

const contents = (folder) =>
  Object.fromEntries(folder.files().map((file) => [file, folder.read(file)]));

function addInstance(machine, id, files, fields) {
  const { game } = writeInstance(machine, id, { name: `The ${id}`, ...fields });
  game.writeAll(files);
  return game;
}

async function startPair(t, fromFiles, toFiles, toFields) {
  const { machine, backend } = await start(t);
  const from = addInstance(machine, 'from', fromFiles);
  const to = addInstance(machine, 'to', toFiles, toFields);
  return { machine, backend, from, to };
}

test('what the preview counts is what an import copies', async (t) => {
  const copied = {
    'options.txt': 'new',
    'resourcepacks/a.zip': 'pack',
    'mods/a.jar': 'a2',
    'saves/W/level.dat': 'w',
  };
  const { machine, backend, from, to } = await startPair(
    t,
    { ...copied, 'resourcepacks/OrvelMenu/pack.mcmeta': 'x', 'saves/W/session.lock': 'x' },
    { 'options.txt': 'old', 'options.txt.bak': 'older', 'mods/a.jar': 'a', 'mods/b.jar': 'b' },
    { loader: 'quilt' },
  );
  fs.symlinkSync(machine.home.write('outside', 'x'), from.path('mods/link.jar'));
  fs.symlinkSync(from.path('mods'), from.path('config'));
  execFileSync('mkfifo', [from.path('mods/pipe'), from.path('servers.dat')]);

  const sizes = {
    options: 3,
    servers: 0,
    resourcepacks: 4,
    shaders: 0,
    config: 0,
    mods: 2,
    saves: 1,
  };
  assert.deepEqual(await backend.call('import_preview', PAIR), {
    items: Object.entries(sizes).map(([key, bytes]) => ({
      bytes,
      files: Math.sign(bytes),
      key,
      present: bytes > 0,
    })),
    same_loader: false,
    same_version: true,
  });
  const categories = Object.keys(sizes);
  assert.deepEqual(await backend.call('import_from_instance', { ...PAIR, categories }), {
    bytes: 10,
    files: 4,
  });
  assert.deepEqual(contents(to), { ...copied, 'options.txt.bak': 'old', 'mods/b.jar': 'b' });
  await backend.call('import_from_instance', { ...PAIR, categories });
  assert.equal(to.read('options.txt.bak'), 'old');
});

test('a world replaces its namesake whole, and the rest of the saves merge', async (t) => {
  const source = { 'saves/W/level.dat': 'new', 'saves/old/X/level.dat': 'new' };
  const kept = { 'saves/Other/level.dat': 'kept', 'saves/old/X/region/r.mca': 'kept' };
  const { backend, to } = await startPair(t, source, {
    ...kept,
    'saves/W/level.dat': 'old',
    'saves/W/region/r.mca': 'old',
  });
  await backend.call('import_from_instance', { ...PAIR, categories: ['saves'] });
  assert.deepEqual(contents(to), { ...source, ...kept });
});

test('a world that cannot be copied leaves its namesake as it was', async (t) => {
  const old = { 'saves/W/level.dat': 'old' };
  const { backend, from, to } = await startPair(t, { 'saves/W/level.dat': 'new' }, old);
  // Short enough here, but too long a path in the copy's temporary folder.
  let deep = from.path('saves/W/region');
  while (deep.length < 4080) deep += '/subdirectory';
  fs.mkdirSync(deep, { recursive: true });
  assert.match(
    await backend.error('import_from_instance', { ...PAIR, categories: ['saves'] }),
    /File name too long/,
  );
  execFileSync('rm', ['-r', from.path('saves')]);
  assert.deepEqual(contents(to), old);
  assert.deepEqual(to.list('saves'), ['W']);
});

test('a launcher that dies while it copies a world leaves no half world behind', async (t) => {
  const source = { 'saves/W/level.dat': 'new', 'saves/W/region/r.mca': 'x'.repeat(200_000) };
  const { machine, backend, to } = await startPair(t, source, { 'saves/W/level.dat': 'old' });
  const importSaves = { ...PAIR, categories: ['saves'] };
  // The system ends it halfway through the region file.
  execFileSync('prlimit', [`--pid=${backend.process.pid}`, '--fsize=100000', '--core=0']);
  assert.match(await backend.error('import_from_instance', importSaves), /SIGXFSZ/);
  await backend.kill();

  const restarted = machine.startBackend();
  assert.equal((await restarted.call('list_worlds', { id: 'to' })).length, 1);
  assert.equal(to.read('saves/W/level.dat'), 'old');
  await restarted.call('import_from_instance', importSaves);
  assert.deepEqual(contents(to), source);
});

test('what two instances share through links is passed over', async (t) => {
  const files = {
    'options.txt': 'o',
    'mods/a.jar': 'a',
    'saves/W/level.dat': 'w',
    'saves/W/session.lock': '',
  };
  const { backend, from, to } = await startPair(t, files, {});
  fs.mkdirSync(to.path('saves'), { recursive: true });
  const shared = ['mods', 'options.txt', 'saves/W'];
  for (const path of shared) fs.symlinkSync(from.path(path), to.path(path));
  const categories = ['options', 'mods', 'saves'];
  assert.deepEqual(await backend.call('import_from_instance', { ...PAIR, categories }), {
    bytes: 0,
    files: 0,
  });
  assert.deepEqual(contents(from), files);
  assert.deepEqual(to.files(), shared);
});

test('an import that is refused, or cannot make its backup, changes nothing', async (t) => {
  const old = { 'options.txt': 'old', 'options.txt.bak/in the way': '' };
  const { backend, to } = await startPair(t, { 'options.txt': 'new', 'mods/a.jar': '' }, old);
  for (const [args, error] of [
    [{ toId: 'from' }, 'Choose another instance'],
    [{ toId: '../from' }, 'invalid instance id: ../from'],
    [{ categories: ['mods', 'Mods'] }, 'Unknown category: Mods'],
    [
      { categories: ['options', 'mods'] },
      `${to.path('options.txt.bak')}: Is a directory (os error 21)`,
    ],
  ]) {
    assert.equal(
      await backend.error('import_from_instance', { ...PAIR, categories: ['mods'], ...args }),
      error,
    );
  }
  assert.deepEqual(contents(to), old);
});

test('a synchronisation copies what the settings name and may be synchronised', async (t) => {
  const files = {
    'options.txt': 'abc',
    'servers.dat': '',
    'config/a.toml': 'de',
    'mods/a.jar': '',
  };
  const { machine, backend, to } = await startPair(t, files, {});
  const modpack = { project_id: 'p', version_id: 'v', version_number: '1', title: 'T' };
  const pack = addInstance(machine, 'pack', {}, { modpack });
  const sync = (id, source, categories) => {
    machine.config.write('settings.json', {
      schemaVersion: 1,
      instanceSync: { source, categories },
    });
    return backend.call('sync_instance', { id });
  };

  for (const [id, source, categories] of [
    ['to', ' ', ['options']],
    ['to', 'to', ['options']],
    ['to', 'deleted', ['options']],
    ['to', 'from', ['mods', 'saves']],
    ['pack', 'from', ['config']],
  ]) {
    assert.equal(await sync(id, source, categories), null);
  }
  const categories = ['config', 'options', 'options', 'mods', 7];
  assert.deepEqual(await sync('to', ' from\n', categories), {
    bytes: 5,
    files: 2,
    from: 'The from',
  });
  assert.deepEqual(to.files(), ['config/a.toml', 'options.txt']);
  await sync('pack', 'from', categories);
  assert.deepEqual(pack.files(), ['options.txt']);
  assert.match(await backend.error('sync_instance', { id: 'gone' }), /^instance 'gone' not found/);
});

test('a start synchronises first if asked to, and a running game keeps copies away', async (t) => {
  const { machine, backend } = await startPlayable(t);
  addInstance(machine, 'from', { 'servers.dat': 'synced' });
  const to = addInstance(machine, 'to', {});
  const play = (beforeLaunch) => {
    machine.config.write('settings.json', {
      schemaVersion: 1,
      instanceSync: { source: 'from', categories: ['servers'], beforeLaunch },
      instances: { to: { launch: { pre: 'printf own > servers.dat' } } },
    });
    return playUntilRunning(machine, backend, 'to');
  };

  await (await play(false)).stop();
  assert.equal(to.read('servers.dat'), 'own');

  const game = await play(true);
  assert.deepEqual([to.read('servers.dat'), to.read('servers.dat.bak')], ['synced', 'own']);
  assert.equal(
    await backend.error('sync_instance', { id: 'to' }),
    'Close the game of this instance before syncing it',
  );
  for (const pair of [PAIR, { fromId: 'to', toId: 'from' }])
    assert.equal(
      await backend.error('import_from_instance', { ...pair, categories: [] }),
      'Close the game of both instances before importing',
    );
  machine.config.write('settings.json', { schemaVersion: 1, instanceSync: { source: 'to' } });
  assert.equal(await backend.call('sync_instance', { id: 'from' }), null);
  await game.stop();

  fs.rmSync(to.path('servers.dat.bak'));
  to.write('servers.dat.bak/in the way');
  await play(true);
  await waitFor(() => backend.stderr.includes(`instance sync: ${to.path('servers.dat.bak')}: `));
  assert.equal(to.read('servers.dat'), 'own');
});
