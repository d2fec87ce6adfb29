import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { dependsOn, Modrinth, MODRINTH_API } from '../support/fakes/modrinth.js';
import { writeInstance } from '../support/instances.js';
import { Folder, needsSamples, samplesDir, start } from '../support/machine.js';
import { reply } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';

/** An instance "main" and a catalogue. `call` and `error` are about its mods, unless told otherwise. */
async function startWithInstance(t, loader = 'fabric') {
  const rig = await start(t);
  const scoped = (args) => ({ id: 'main', kind: 'mod', ...args });
  return {
    ...rig,
    ...writeInstance(rig.machine, 'main', { loader }),
    modrinth: new Modrinth(rig.services),
    call: (cmd, args) => rig.backend.call(cmd, scoped(args)),
    error: (cmd, args) => rig.backend.error(cmd, scoped(args)),
  };
}

const column = (rows, key) => rows.map((row) => row[key]);
const entry = (filename, fields) => ({
  project_id: 'p',
  version_id: 'v',
  title: 'Title',
  filename,
  ...fields,
});

test('a mod is installed with its dependencies, disabled, updated and removed', async (t) => {
  const { modrinth, call, game, folder } = await startWithInstance(t, 'quilt');
  const pinned = modrinth.addVersion('lib', '0.1', { game_versions: ['1.20.1'] });
  modrinth.addVersion('lib', '1.0', { dependencies: [dependsOn('main'), dependsOn('api')] });
  modrinth.addVersion('api', '1.0', { version_type: 'alpha', dependencies: [dependsOn('lib')] });
  modrinth.addVersion('main', '1.0', {
    files: [{ filename: 'sources.jar' }, { filename: 'main-1.0.jar', primary: true }],
    dependencies: [
      dependsOn('extra', 'optional'),
      { version_id: pinned.id, dependency_type: 'required' },
      dependsOn(null),
      dependsOn('api'),
    ],
  });
  modrinth.addVersion('main', '1.1', { version_type: 'beta' });
  modrinth.addVersion('main', '1.2', { loaders: ['forge'] });

  const added = await call('install_mod', { projectId: 'main' });
  assert.deepEqual(column(added, 'filename'), ['main-1.0.jar', 'lib-1.0.jar', 'api-1.0.jar']);
  assert.deepEqual(column(added, 'dependency'), [false, true, true]);
  assert.equal(folder.read('mods.json'), JSON.stringify(added, null, 2));
  assert.deepEqual(await call('install_mod', { projectId: 'lib' }), []);

  const filename = 'main-1.0.jar.disabled';
  await call('toggle_mod', { filename: 'main-1.0.jar', enabled: false });
  const outdated = (await call('check_updates')).filter((update) => !update.up_to_date);
  assert.deepEqual(column(outdated, 'filename'), [filename]);
  const versions = await call('list_versions', { projectId: 'main' });
  assert.deepEqual(column(versions, 'version_number'), ['1.1', '1.0']);

  await call('set_version', { filename, versionId: outdated[0].version_id });
  assert.deepEqual((await call('list_mods'))[2], {
    filename: 'main-1.1.jar.disabled',
    enabled: false,
    title: 'Main',
    project_id: 'main',
    version_id: versions[0].id,
    version_number: '1.1',
    icon_url: null,
    dependency: false,
  });
  await call('remove_mod', { filename: 'main-1.1.jar.disabled' });
  assert.deepEqual(game.list('mods'), ['api-1.0.jar', 'lib-1.0.jar']);
  assert.deepEqual(folder.json('mods.json'), added.slice(1));
});

test('a dependency deleted by hand is installed again, a disabled one is not', async (t) => {
  const { modrinth, call, game, folder } = await startWithInstance(t);
  modrinth.addVersion('main', '1.0', { dependencies: [dependsOn('gone'), dependsOn('off')] });
  for (const projectId of ['gone', 'off', 'away']) {
    modrinth.addVersion(projectId);
    await call('install_mod', { projectId });
  }
  const away = folder.json('mods.json')[2];
  fs.rmSync(game.path('mods/gone-1.0.jar'));
  await call('toggle_mod', { filename: 'off-1.0.jar', enabled: false });
  // A file of a project that this installation does not fetch keeps its entry while it is away.
  fs.renameSync(game.path('mods/away-1.0.jar'), game.path('away-1.0.jar'));
  await call('install_mod', { projectId: 'main' });
  const index = folder.json('mods.json');
  assert.deepEqual(column(index, 'project_id'), ['off', 'away', 'main', 'gone']);
  assert.deepEqual(index[1], away);
  assert.deepEqual(game.list('mods'), ['gone-1.0.jar', 'main-1.0.jar', 'off-1.0.jar.disabled']);
});

test('a failed installation names its cause and records nothing', async (t) => {
  const { modrinth, services, error, folder } = await startWithInstance(t);
  modrinth.addVersion('old', '1.0', { game_versions: ['1.8.9'] });
  modrinth.addVersion('needy', '1.0', { dependencies: [dependsOn('old')] });
  modrinth.addVersion('bare', '1.0', { files: [] });
  modrinth.addVersion('climber', '1.0', { filename: '../x.jar' });
  services.get(modrinth.addVersion('forged').files[0].url, 'other bytes');
  for (const [args, text] of [
    [{ projectId: 'needy' }, /^Old has no mod for Minecraft 1\.21\.1$/],
    [{ projectId: 'old', kind: 'resourcepack' }, /^Old has no resource pack for/],
    [{ projectId: 'bare' }, /^Bare has no downloadable file$/],
    [{ projectId: 'climber' }, /^invalid file name: \.\.\/x\.jar$/],
    [{ projectId: 'forged' }, /^SHA1 mismatch for /],
    [{ projectId: '../user' }, /^invalid Modrinth id: \.\.\/user$/],
    [{ projectId: 'unknown' }, /^HTTP status client error \(404 Not Found\) for url /],
    [{ projectId: 'old', kind: 'datapack' }, /^pick a world for datapacks$/],
    [{ projectId: 'old', kind: 'datapack', world: '..' }, /^invalid file name: \.\.$/],
  ]) {
    assert.match(await error('install_mod', args), text);
  }
  assert.deepEqual(folder.files(), ['game/mods/needy-1.0.jar', 'instance.json']);
});

test('data packs belong to one world, and are never taken in their form as a mod', async (t) => {
  const { modrinth, call, error, game } = await startWithInstance(t, 'vanilla');
  const pack = { filename: 'caves.zip', loaders: ['datapack'], dependencies: [dependsOn('lib')] };
  modrinth.addVersion('caves', '1.0', pack);
  modrinth.addVersion('caves', '1.0+mod');
  assert.match(await error('install_mod', { projectId: 'caves' }), /^mods need a mod loader/);

  const [a, b] = ['a', 'B'].map((world) => ({ kind: 'datapack', world }));
  for (const scope of [a, b]) await call('install_mod', { ...scope, projectId: 'caves' });
  assert.deepEqual(column(await call('check_updates', a), 'up_to_date'), [true]);
  assert.equal((await call('list_versions', { ...a, projectId: 'caves' })).length, 1);
  await call('remove_mod', { ...a, filename: 'caves.zip' });
  assert.deepEqual(game.files(), ['saves/B/datapacks/caves.zip']);
  assert.deepEqual(column(await call('list_mods', b), 'title'), ['Caves']);

  game.writeAll({ 'saves/B/level.dat': '', 'saves/a/level.dat': '', 'saves/c/level.dat/x': '' });
  assert.deepEqual(await call('list_worlds'), ['a', 'B']);
});

test('the list holds the regular files of the kind, by title or name', async (t) => {
  const { call, error, game, folder } = await startWithInstance(t);
  for (const name of ['m.jar', 'a.jar', 'z.jar.disabled', 'c.zip', 'd.JAR', '.disabled', 'f.jar/x'])
    game.write(`mods/${name}`);
  fs.symlinkSync('a.jar', game.path('mods/link.jar'));
  fs.writeFileSync(
    Buffer.concat([Buffer.from(game.path('mods/')), Buffer.from('é.jar', 'latin1')]),
    '',
  );
  folder.write('mods.json', [
    entry('m.jar', { world: 'other' }),
    entry('a.jar', { title: 'Zebra' }),
    entry('z.jar', { title: 'apple' }),
    entry('deleted.jar'),
  ]);
  const items = await call('list_mods');
  assert.deepEqual(column(items, 'filename'), ['z.jar.disabled', 'm.jar', 'a.jar']);
  assert.deepEqual(column(items, 'title'), ['apple', null, 'Zebra']);
  assert.deepEqual(await call('list_mods', { kind: 'shader' }), []);
  folder.write('mods.json', '');
  assert.match(await error('list_mods'), /^EOF while parsing/);
});

test('toggling and removing lose no other file', async (t) => {
  const { call, error, game } = await startWithInstance(t);
  game.writeAll({ 'mods/x.jar': 'one', 'mods/x.jar.disabled': 'two', 'options.txt': '' });
  const enable = { filename: 'x.jar.disabled', enabled: true };
  assert.equal(await error('toggle_mod', enable), 'x.jar already exists');
  assert.equal(game.read('mods/x.jar'), 'one');
  game.write('mods/x.jar', 'two');
  await call('toggle_mod', enable);

  for (const cmd of ['toggle_mod', 'remove_mod']) {
    for (const filename of ['../options.txt', 'a\\b.jar', 'ab:c.jar', '.x.jar', 'x.jar\0', '']) {
      const text = await error(cmd, { filename, enabled: false });
      assert.equal(text, `invalid file name: ${filename}`);
    }
    assert.match(await error(cmd, { filename: 'y.jar', enabled: false }), /\(os error 2\)$/);
  }
  assert.deepEqual(game.files(), ['mods/x.jar', 'options.txt']);
});

test('removing one form of a file keeps its entry while the other form is left', async (t) => {
  const { modrinth, call, game, folder } = await startWithInstance(t);
  modrinth.addVersion('x');
  const [plain, disabled] = ['x-1.0.jar', 'x-1.0.jar.disabled'];
  for (const [first, last] of [
    [disabled, plain],
    [plain, disabled],
  ]) {
    const added = await call('install_mod', { projectId: 'x' });
    game.write(`mods/${disabled}`, 'an older copy');
    await call('remove_mod', { filename: first });
    assert.deepEqual(folder.json('mods.json'), added);
    await call('remove_mod', { filename: last });
    assert.deepEqual(folder.json('mods.json'), []);
  }
});

test('a change of version fetches what it records, or leaves the old file', async (t) => {
  const { modrinth, services, call, error, game, folder } = await startWithInstance(t);
  game.write('mods/x.jar', 'old');
  const version = modrinth.addVersion('x', '2.0', { filename: 'x.jar', content: 'new' });
  delete version.files[0].hashes.sha1;
  const args = { filename: 'x.jar', versionId: version.id };
  for (const address of [`${MODRINTH_API}/project/x`, version.files[0].url]) {
    const mend = services.get(address, reply(503));
    assert.match(await error('set_version', args), /^HTTP status server error/);
    assert.equal(game.read('mods/x.jar'), 'old');
    assert.ok(!folder.exists('mods.json'));
    mend();
  }
  const stored = await call('set_version', args);
  assert.equal(game.read('mods/x.jar'), 'new');
  assert.deepEqual([stored.title, stored.version_number], ['X', '2.0']);
  assert.deepEqual(folder.json('mods.json'), [stored]);
});

test('installations take turns, and the list answers while they wait', async (t) => {
  const { modrinth, services, call } = await startWithInstance(t);
  const held = gate();
  const ids = Array.from({ length: 20 }, (_, i) => `mod${i}`);
  for (const id of ids) {
    const { url } = modrinth.addVersion(id).files[0];
    services.get(url, () => held.then(() => url));
  }
  const installs = Promise.all(ids.map((projectId) => call('install_mod', { projectId })));
  await waitFor(() => services.requestsTo('.jar').length > 0);
  assert.deepEqual(await call('list_mods'), []);
  held.open();
  await installs;
  assert.deepEqual(column(await call('list_mods'), 'project_id'), ids.sort());
});

test('an installation does not bring a deleted instance back', async (t) => {
  const { machine, modrinth, services, call } = await startWithInstance(t);
  modrinth.addVersion('mod');
  const held = gate();
  services.get(`${MODRINTH_API}/project/mod`, () => held.then(() => ({ id: 'mod', title: 'Mod' })));
  const install = call('install_mod', { projectId: 'mod' });
  await waitFor(() => services.requestsTo('/project/mod').length > 0);
  const deletion = call('delete_instance');
  await call('delete_instance', { id: writeInstance(machine, 'other').id });
  held.open();
  await Promise.all([install, deletion]);
  assert.deepEqual(machine.data.list('instances'), []);
});

test('searches ask for what suits the instance or the filters', async (t) => {
  const { machine, modrinth, services, call, error } = await startWithInstance(t, 'quilt');
  const version = ['versions:1.21.1'];
  const quilt = ['categories:quilt', 'categories:fabric'];
  const all = ['fabric', 'quilt', 'forge', 'neoforge'].map((name) => `categories:${name}`);
  const search = { query: 'grün &', offset: 0 };
  for (const [cmd, args, type, facets, index = 'relevance'] of [
    ['search_mods_page', {}, 'mod', [version, quilt]],
    ['search_mods', { kind: 'datapack' }, 'datapack', [version]],
    ['search_modpacks_page', {}, 'modpack', [all]],
    ['discover_search', { loader: 'quilt', sort: 'newest' }, 'modpack', [quilt], 'newest'],
    ['discover_search', { loader: 'quilt', mcVersion: '1.21.1' }, 'shader', [version]],
    ['discover_search', { loader: 'Fabric', sort: 'Newest' }, 'mod', []],
  ]) {
    await call(cmd, { ...search, ...args, projectType: type });
    assert.deepEqual(services.requests.at(-1).query, {
      query: search.query,
      facets: JSON.stringify([[`project_type:${type}`], ...facets]),
      index,
      limit: '20',
      offset: '0',
    });
  }

  for (let i = 0; i < 22; i++) modrinth.addVersion(`mod${i}`);
  const page = await call('search_mods_page', { query: '', offset: 20 });
  assert.deepEqual([column(page.hits, 'title'), page.total_hits], [['Mod20', 'Mod21'], 22]);
  assert.deepEqual(await call('search_modpacks', search), []);

  writeInstance(machine, 'plain');
  assert.match(await error('search_mods', { ...search, id: 'plain' }), /^Mods need a mod loader\./);
  const plugins = { ...search, projectType: 'plugin' };
  assert.equal(await error('discover_search', plugins), 'unknown project type');
});

test("Modrinth's real answers read", needsSamples, async (t) => {
  const { services, call } = await startWithInstance(t);
  const samples = new Folder(samplesDir).folder('modrinth');
  services.get(`${MODRINTH_API}/search`, samples.bytes('search.json'));
  assert.equal((await call('search_mods', { query: '', offset: 0 })).length, 3);
  for (const type of ['mod', 'plugin']) {
    const versions = samples.json(`versions-${type}.json`);
    const projectId = versions[0].project_id;
    const address = `${MODRINTH_API}/project/${projectId}`;
    services.get(address, samples.bytes(`project-${type}.json`));
    services.get(`${address}/version`, samples.bytes(`versions-${type}.json`));
    const listed = await call('list_versions', { projectId });
    assert.deepEqual(column(listed, 'id'), column(versions, 'id'));
    // All goes well up to the file, which is no sample.
    await assert.rejects(call('install_mod', { projectId }), /404.*cdn\.modrinth\.com/);
  }
});
