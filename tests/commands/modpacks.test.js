import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { test } from 'node:test';

import { FakeLoaders } from '../support/fakes/loaders.js';
import { Modrinth, MODRINTH_API, mrpack, packFile } from '../support/fakes/modrinth.js';
import { writeInstance } from '../support/instances.js';
import { Folder, needsSamples, samplesDir, start } from '../support/machine.js';
import { makePlayable, playUntilRunning } from '../support/play.js';
import { cutShort, sha1 } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';
import { LINK_MODE, unzip, zip } from '../support/zip.js';

async function startWithCatalogue(t) {
  const rig = await start(t);
  const modrinth = new Modrinth(rig.services);
  return {
    ...rig,
    modrinth,
    /** The folder of the first instance made from a pack of the usual name. */
    folder: rig.machine.data.folder('instances/pack'),
    game: rig.machine.data.folder('instances/pack/game'),
    mod: (...args) => packFile(modrinth.addVersion(...args)),
    onDisk: (archive) => ({ path: rig.machine.home.write('my.mrpack', archive) }),
  };
}

const contentsOf = (folder) =>
  Object.fromEntries(folder.files().map((file) => [file, folder.read(file)]));
const indexedVersions = (folder) =>
  folder
    .json('mods.json')
    .map((entry) => entry.version_id)
    .sort();
const countTo = (total) => Array.from({ length: total }, (_, i) => ({ done: i + 1, total }));

test('a pack is installed, updated, exported and imported again', async (t) => {
  const { machine, services, backend, modrinth, mod, folder, game } = await startWithCatalogue(t);
  const kept = mod('kept');
  const serverOnly = { ...mod('server'), env: { client: 'unsupported' } };
  modrinth.addPackVersion('pack', '1', {
    files: [kept, mod('dropped'), mod('same', '1', { filename: 'same.jar' }), serverOnly],
    overrides: { 'config/old.toml': 'old', 'options.txt': 'one' },
  });
  const installed = await backend.call('install_modpack', { projectId: 'pack' });
  const source = { project_id: 'pack', version_id: 'pack-1', version_number: '1', title: 'Pack' };
  assert.deepEqual([installed.loader_version, installed.modpack], ['0.16.10', source]);
  assert.deepEqual(indexedVersions(folder), ['dropped-1_0', 'kept-1_0', 'same-1']);
  const id = 'pack';
  assert.equal(await backend.call('check_modpack_update', { id }), null);
  assert.equal(await backend.error('update_modpack', { id }), 'the modpack is already up to date');

  game.write('mods/mine.jar', 'made at home');
  fs.renameSync(game.path('mods/dropped-1.0.jar'), game.path('mods/dropped-1.0.jar.disabled'));
  modrinth.addPackVersion('pack', '2', {
    dependencies: { minecraft: '1.21.4', forge: '54.0.1', neoforge: '21.4.1' },
    files: [kept, mod('same', '2', { filename: 'same.jar' })],
    overrides: { 'config/a/né.toml': 'new', 'options.txt': 'two' },
  });
  const update = await backend.call('check_modpack_update', { id });
  assert.deepEqual(update, { title: 'Pack', current: '1', latest: '2' });
  const needs = { mc_version: '1.21.4', loader: 'neoforge', loader_version: '21.4.1' };
  assert.deepEqual(await backend.call('update_modpack', { id }), {
    ...installed,
    ...needs,
    modpack: { ...source, version_id: 'pack-2', version_number: '2' },
  });
  const owned = ['mods/kept-1.0.jar', 'mods/same.jar', 'config/a/né.toml', 'options.txt'];
  assert.equal(folder.read('modpack_files.json'), JSON.stringify(owned));
  assert.deepEqual(game.files(), [...owned, 'mods/mine.jar'].sort());
  assert.equal(game.read('options.txt'), 'two');
  assert.deepEqual(indexedVersions(folder), ['kept-1_0', 'same-2']);
  assert.equal(services.requestsTo('kept-1.0.jar').length, 1);
  assert.deepEqual(backend.payloads('import-progress'), [...countTo(3), ...countTo(2)]);
  assert.deepEqual(machine.data.list('downloads'), []);

  const path = machine.home.path('exported');
  assert.deepEqual(await backend.call('export_mrpack', { id, path }), { linked: 2, included: 3 });
  const copy = await backend.call('import_modpack', { path });
  assert.deepEqual(copy, { ...installed, ...needs, id: 'pack-2', modpack: null });
  assert.deepEqual(contentsOf(machine.data.folder('instances/pack-2/game')), contentsOf(game));
});

test('a hostile or damaged pack is refused and leaves nothing', async (t) => {
  const { machine, backend, mod, onDisk } = await startWithCatalogue(t);
  const file = mod('mod');
  const withFile = (fields) => mrpack({ files: [mod('other'), { ...file, ...fields }] });
  const unsafe = (path) => [withFile({ path }), `unsafe path in modpack: ${path}`];
  const foreign = ['http://github.com/a', 'https://github.com.evil.example/a', 'file:///etc/hosts'];
  const needing = (dependencies) => mrpack({ dependencies });
  for (const [archive, text] of [
    ...['../../x', 'a\\..\\..\\x', '/tmp/x', 'C:x', './x', 'a\0b', ''].map(unsafe),
    [withFile({ downloads: foreign }), `no allowed download source for ${file.path}`],
    [withFile({ hashes: { sha1: '' } }), `downloading ${file.downloads[0]}: SHA1 mismatch`],
    [needing({ minecraft: '../1' }), 'unsafe path in modpack: ../1'],
    [needing({ minecraft: '1.21', forge: 'a/b' }), 'unsafe path in modpack: a/b'],
    [needing({ forge: '1' }), 'the pack does not name a Minecraft version'],
    [mrpack({ entries: [{ name: 'overrides/a', content: 'a', crc: 1 }] }), 'invalid Zip archive'],
    [mrpack({ entries: [{ name: 'other', method: 12 }] }), 'unsupported Zip archive'],
    [zip({ 'pack/modrinth.index.json': '{}' }), 'not a Modrinth modpack (modrinth.index.json is'],
    [zip({ 'modrinth.index.json': Buffer.from([0xff]) }), 'stream did not contain valid UTF-8'],
    ['no archive', 'invalid Zip archive'],
  ]) {
    const error = await backend.error('import_modpack', onDisk(archive));
    assert.equal(error.slice(0, text.length), text);
    assert.deepEqual(machine.data.list('instances'), []);
    assert.deepEqual(machine.home.files(), ['my.mrpack']);
  }
});

test('overrides stay inside the game folder, and need no network', async (t) => {
  const { machine, services, backend, folder, game, onDisk } = await startWithCatalogue(t);
  services.offline = true;
  const ignored = ['/../x', '/a/../b', '\\..\\x', '/C:/x', '/a\0b', '/folder/', '', 'x/a'];
  const entries = [
    { name: 'client-overrides/options.txt', content: 'client' },
    { name: 'overrides/options.txt', content: 'both' },
    { name: 'overrides\\config\\a.txt', content: 'a' },
    { name: 'overrides//rooted', content: 'b', method: 0 },
    { name: 'overrides/link', content: '../..', mode: LINK_MODE },
    { name: '/overrides/x' },
    ...ignored.map((rest) => ({ name: `overrides${rest}` })),
  ];
  const name = `Pack ${'é'.repeat(40)}`;
  const made = await backend.call('import_modpack', onDisk(mrpack({ name, entries })));
  assert.deepEqual([made.name, made.modpack], [name.slice(0, 40), null]);
  const files = { 'options.txt': 'client', 'config/a.txt': 'a', rooted: 'b', link: '../..' };
  assert.deepEqual(contentsOf(game), files);
  assert.deepEqual(folder.json('modpack_files.json'), [...Object.keys(files), 'options.txt']);
  assert.equal(folder.read('mods.json'), '[]');
  assert.equal(machine.data.files().length, 7);
});

test("a large pack's mods are all indexed, and two installations do not meet", async (t) => {
  const { machine, services, backend, modrinth, mod } = await startWithCatalogue(t);
  const files = Array.from({ length: 51 }, (_, i) => mod(`mod${i}`));
  modrinth.addPackVersion('pack', '1', { files, overrides: { 'mods/unknown.jar': '?' } });
  const install = () => backend.call('install_modpack', { projectId: 'pack' });
  for (const { id } of await Promise.all([install(), install()]))
    assert.equal(machine.data.json(`instances/${id}/mods.json`).length, 51);
  const asked = services.requestsTo('/projects').map(({ query }) => JSON.parse(query.ids).length);
  assert.deepEqual(asked.sort(), [1, 1, 50, 50]);
});

test('a pack is no instance until it is whole, so a crash leaves none to play', async (t) => {
  const { machine, services, backend, mod, onDisk } = await startWithCatalogue(t);
  const file = mod('slow');
  services.get(file.downloads[0], () => gate());
  backend.send('import_modpack', JSON.stringify(onDisk(mrpack({ files: [file] }))));
  await waitFor(() => services.requestsTo('slow').length > 0);
  await backend.kill();
  assert.deepEqual(await machine.startBackend().call('list_instances'), []);
});

test('a project without a usable archive is not installed', async (t) => {
  const { machine, backend, modrinth } = await startWithCatalogue(t);
  for (const [fields, text] of [
    [{ loaders: ['rift'] }, 'this modpack has no version for a loader Orvel supports'],
    [{ files: [] }, 'this modpack version has no file'],
    [{ filename: 'pack.zip' }, 'unexpected file type: pack.zip'],
    [{ filename: '../a.mrpack' }, 'invalid file name: ../a.mrpack'],
    [{ content: 'no archive' }, 'invalid Zip archive: could not find the central directory'],
  ]) {
    modrinth.addPackVersion('pack', '1', {}, fields);
    assert.equal(await backend.error('install_modpack', { projectId: 'pack' }), text);
  }
  assert.deepEqual(machine.data.files(), []);
});

test('an update leaves played worlds alone, and deletes only what the pack has given up', async (t) => {
  const { backend, modrinth, mod, folder, game } = await startWithCatalogue(t);
  const optional = mod('optional');
  const disabled = { ...optional, path: `${optional.path}.disabled` };
  const overrides = { 'saves/Map/level.dat': 'first', 'saves/Map/r.mca': 'land' };
  modrinth.addPackVersion('pack', '1', { files: [optional], overrides });
  await backend.call('install_modpack', { projectId: 'pack' });
  game.write('saves/Map/level.dat', 'played');
  fs.renameSync(game.path(optional.path), game.path(disabled.path));
  folder.write('modpack_files.json', [...folder.json('modpack_files.json'), '../instance.json']);
  const before = contentsOf(game);

  modrinth.addPackVersion('pack', '2', {
    files: [disabled, { ...mod('data'), path: 'saves/Map/datapacks/data.zip' }],
    overrides: { 'saves/Map/level.dat': 'second', 'saves/New/level.dat': 'new', 'saves/New/r': '' },
  });
  await backend.call('update_modpack', { id: 'pack' });
  assert.deepEqual(contentsOf(game), {
    ...before,
    'saves/New/level.dat': 'new',
    'saves/New/r': '',
  });
});

test('an update that fails changes nothing', async (t) => {
  const { machine, services, backend, modrinth, mod } = await startWithCatalogue(t);
  modrinth.addPackVersion('pack', '1', { files: [mod('old')], overrides: { 'options.txt': '1' } });
  await backend.call('install_modpack', { projectId: 'pack' });
  const before = contentsOf(machine.data);
  const [sound, broken] = [mod('sound'), mod('broken')];
  services.get(broken.downloads[0], cutShort('0123456789'));
  const damaged = { name: 'overrides/z', content: 'z', crc: 1 };
  for (const [pack, text] of [
    [{ files: [sound, broken] }, /^downloading /],
    [{ files: [{ ...sound, path: '../x' }] }, /^unsafe path in modpack/],
    [{ files: [sound], overrides: { 'options.txt': '2' }, entries: [damaged] }, /is damaged$/],
  ]) {
    modrinth.addPackVersion('pack', '2', pack);
    assert.match(await backend.error('update_modpack', { id: 'pack' }), text);
    assert.deepEqual(contentsOf(machine.data), before);
  }
});

test("an update that meets a folder of the user's is undone, and can be tried again", async (t) => {
  const { machine, backend, modrinth, mod, game } = await startWithCatalogue(t);
  const overrides = { 'config/grows': 'file', 'options.txt': '1', 'scripts/main/old': 'old' };
  modrinth.addPackVersion('pack', '1', { files: [mod('old')], overrides });
  const { id } = await backend.call('install_modpack', { projectId: 'pack' });
  game.write('scripts/main/mine', 'mine');
  const before = contentsOf(machine.data);

  const next = {
    'config/grows/a': 'a',
    'options.txt': '2',
    'saves/New/r': 'r',
    'scripts/main': '',
  };
  modrinth.addPackVersion('pack', '2', { overrides: next });
  assert.match(await backend.error('update_modpack', { id }), /scripts\/main: .*os error/);
  assert.deepEqual(contentsOf(machine.data), before);

  fs.rmSync(game.path('scripts/main/mine'));
  await backend.call('update_modpack', { id });
  assert.deepEqual(contentsOf(game), next);
});

test('an update keeps what was saved meanwhile, and content commands wait for it', async (t) => {
  const { services, backend, modrinth, mod, folder } = await startWithCatalogue(t);
  modrinth.addPackVersion('pack', '1');
  const { id } = await backend.call('install_modpack', { projectId: 'pack' });
  const file = mod('slow');
  const held = gate();
  services.get(file.downloads[0], ({ url }) => held.then(() => url));
  modrinth.addPackVersion('pack', '2', { files: [file] });

  const update = backend.call('update_modpack', { id });
  await waitFor(() => services.requestsTo('slow').length > 0);
  const removal = backend.call('remove_mod', { id, kind: 'mod', filename: 'slow-1.0.jar' });
  await backend.call('rename_instance', { id, name: 'Mine' });
  held.open();
  assert.equal((await update).name, 'Mine');
  await removal;
  assert.deepEqual(folder.json('mods.json'), []);
});

test('a game starts only after the update, and nothing changes the instance while it runs', async (t) => {
  const { machine, services, backend, modrinth, mod } = await startWithCatalogue(t);
  makePlayable(machine);
  modrinth.addPackVersion('pack', '1', { dependencies: { minecraft: 'unplayable' } });
  const { id } = await backend.call('install_modpack', { projectId: 'pack' });
  const file = mod('slow');
  const held = gate();
  services.get(file.downloads[0], ({ url }) => held.then(() => url));
  modrinth.addPackVersion('pack', '2', { dependencies: { minecraft: '1.21.1' }, files: [file] });

  const update = backend.call('update_modpack', { id });
  await waitFor(() => services.requestsTo('slow').length > 0);
  const starting = playUntilRunning(machine, backend, id);
  await backend.call('check_modpack_update', { id });
  held.open();
  const [game] = await Promise.all([starting, update]);
  for (const [command, doing] of [
    ['update_modpack', 'updating'],
    ['delete_instance', 'deleting'],
    ['duplicate_instance', 'duplicating'],
    ['change_installation', 'changing'],
  ]) {
    const error = await backend.error(command, { id, mcVersion: '1.21.1', loader: 'vanilla' });
    assert.equal(error, `Stop the instance before ${doing} it`);
  }
  await game.stop();
});

test('only a version that came after the installed one is offered', async (t) => {
  const { machine, backend, modrinth } = await startWithCatalogue(t);
  for (const [number, version_type] of Object.entries({ 1: 'beta', 2: 'release', 3: 'beta' }))
    modrinth.addPackVersion('pack', number, {}, { version_type });
  for (const [number, latest] of [['1', '2'], ['2'], ['3'], ['withdrawn', '2']]) {
    const source = { project_id: 'pack', version_id: `pack-${number}`, version_number: number };
    const { id } = writeInstance(machine, 'pack', { modpack: { ...source, title: 'Pack' } });
    assert.equal((await backend.call('check_modpack_update', { id }))?.latest, latest);
  }
  const { id } = writeInstance(machine, 'plain');
  assert.equal(await backend.call('check_modpack_update', { id }), null);
  assert.match(await backend.error('update_modpack', { id }), /was not created from a Modrinth/);
});

test('an export links known content, carries the rest, and survives odd folders', async (t) => {
  const { machine, services, backend, mod } = await startWithCatalogue(t);
  new FakeLoaders(services);
  const { id, game } = writeInstance(machine, 'mine', { loader: 'fabric' });
  const { path: modPath, hashes, downloads } = mod('known', '1.0', { content: 'known' });
  const carried = ['config/a/b.toml', 'options.txt', 'shaderpacks/s.zip'];
  const left = ['mods/off.jar.disabled', 'mods/folder.jar/x.jar', 'saves/World/level.dat'];
  for (const file of [...carried, ...left]) game.write(file, file);
  game.write(modPath, 'known');
  fs.symlinkSync('..', game.path('config/a/up'));
  fs.symlinkSync('self', game.path('config/self'));
  execFileSync('mkfifo', [game.path('config/pipe')]);

  const path = machine.home.write('out/mine.mrpack', 'earlier');
  await backend.call('export_mrpack', { id, path });
  const archive = fs.readFileSync(path);
  const { 'modrinth.index.json': index, ...overrides } = unzip(archive);
  assert.deepEqual(
    Object.keys(overrides),
    carried.map((file) => `overrides/${file}`),
  );
  const env = { client: 'required', server: 'required' };
  const expected = {
    dependencies: { 'fabric-loader': '0.16.10', minecraft: '1.21.1' },
    files: [{ downloads, env, fileSize: 5, hashes, path: modPath }],
    formatVersion: 1,
    game: 'minecraft',
    name: 'mine',
    summary: 'Exported from Orvel (mine)',
    versionId: '1.0.0',
  };
  assert.equal(String(index), JSON.stringify(expected, null, 2));

  fs.truncateSync(game.path('options.txt'), 2 ** 32);
  assert.match(await backend.error('export_mrpack', { id, path }), /^Large file option/);
  services.offline = true;
  assert.match(await backend.error('export_mrpack', { id, path }), /^could not look the files up/);
  assert.deepEqual(fs.readFileSync(path), archive);
  assert.deepEqual(machine.home.list('out'), ['mine.mrpack']);
});

test("a real pack's index reads, up to its files", needsSamples, async (t) => {
  const { machine, services, backend, onDisk } = await startWithCatalogue(t);
  const index = new Folder(samplesDir).bytes('modrinth/modrinth.index.json');
  const error = await backend.error(
    'import_modpack',
    onDisk(zip({ 'modrinth.index.json': index })),
  );
  assert.match(error, /^downloading https:\/\/cdn\.modrinth\.com\/.*404/);

  // A version and the projects that own a pack's mods, as Modrinth words them.
  const samples = new Folder(samplesDir).folder('modrinth');
  const [project] = samples.json('projects.json');
  const version = samples
    .read('version.json')
    .replace(/"project_id":"\w+"/, `"project_id":"${project.id}"`);
  const mod = 'a mod';
  services.post(`${MODRINTH_API}/version_files`, `{"${sha1(mod)}":${version}}`);
  services.get(`${MODRINTH_API}/projects`, samples.bytes('projects.json'));
  const { id } = await backend.call(
    'import_modpack',
    onDisk(mrpack({ overrides: { 'mods/a.jar': mod } })),
  );
  const [entry] = machine.data.json(`instances/${id}/mods.json`);
  assert.deepEqual([entry.title, entry.version_id], [project.title, JSON.parse(version).id]);
});
