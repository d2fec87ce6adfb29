import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { test } from 'node:test';

import {
  MODRINTH_TABLE,
  addCurseForgeInstance,
  addModrinthProfile,
  addMultiMcInstance,
  addOfficialProfile,
  launcherFolders,
  runModrinthSql,
} from '../support/fakes/launchers.js';
import { Machine, start } from '../support/machine.js';

const PLAIN = { name: 'Plain', version: '1.21.4' };
const NO_DATA = 'No supported launcher data found in this folder.';

const contents = (folder) => folder.files().map((file) => [file, folder.bytes(file)]);
const summary = (found) => [found.name, found.mc_version, found.loader, found.loader_version];

/** The groups that the extra folder gives. */
const detectIn = async (backend, extra) =>
  (await backend.call('detect_launchers', { extra })).filter((group) => group.custom);

test('an instance of each launcher is found and imported, and the source is left alone', async (t) => {
  const { machine, backend } = await start(t);
  const folders = launcherFolders(machine);
  const files = {
    'mods/a.jar': 'mod',
    'mods/logs/kept': '',
    'logs/latest.log': '',
    'launcher_accounts.json': 'secret',
  };
  const cases = [
    ['Modrinth App', addModrinthProfile, folders.modrinth, 'fabric'],
    ['Prism Launcher', addMultiMcInstance, folders.prism, 'neoforge'],
    ['PolyMC', addMultiMcInstance, folders.polymc, 'forge'],
    ['CurseForge', addCurseForgeInstance, folders.curseforge, 'quilt'],
    ['Minecraft Launcher', addOfficialProfile, folders.official, 'neoforge'],
  ];
  const gameDirs = cases.map(([, add, root, loader]) =>
    add(root, { name: 'Pack', version: '1.20.1', loader, loaderVersion: '4.2', files }).path(),
  );
  const before = Object.values(folders).map(contents);
  assert.ok(folders.modrinth.bytes('app.db-wal').length > 0);

  // Scans at the same time must not share their copies of the database.
  const [groups, ...others] = await Promise.all(
    [1, 2, 3, 4].map(() => backend.call('detect_launchers')),
  );
  for (const other of others) assert.deepEqual(other, groups);
  assert.deepEqual(
    groups.map(({ name, note, custom, instances }) => [
      name,
      note,
      custom,
      instances.map((found) => found.game_dir),
    ]),
    cases.map(([launcher], i) => [launcher, null, false, [gameDirs[i]]]),
  );

  for (const [i, [launcher, , , loader]] of cases.entries()) {
    const instance = await backend.call('import_external', { launcher, gameDir: gameDirs[i] });
    assert.deepEqual(summary(instance), [groups[i].instances[0].name, '1.20.1', loader, '4.2']);
    const folder = machine.data.folder(`instances/${instance.id}`);
    assert.deepEqual(folder.json('instance.json'), instance);
    const copied = folder
      .folder('game')
      .files()
      .filter((file) => file !== 'minecraftinstance.json');
    assert.deepEqual(copied, ['mods/a.jar', 'mods/logs/kept']);
  }
  assert.deepEqual(Object.values(folders).map(contents), before);
  assert.deepEqual(machine.tmp.list(), []);
});

test('the Windows variables replace the Linux places', async (t) => {
  const machine = await Machine.start(t);
  const [roaming, local, user] = ['roaming', 'local', 'user'].map((name) =>
    machine.home.folder(name),
  );
  Object.assign(machine.env, {
    APPDATA: roaming.path(),
    LOCALAPPDATA: local.path(),
    USERPROFILE: user.path(),
  });
  const backend = machine.startBackend();
  addMultiMcInstance(launcherFolders(machine).prism, PLAIN);
  const places = [roaming, local].flatMap((root) =>
    ['ModrinthApp', 'com.modrinth.theseus', 'Modrinth App'].map((name) => root.path(name)),
  );
  assert.deepEqual(await backend.call('detect_launchers'), [
    {
      name: 'Modrinth App',
      instances: [],
      note: `Not found. Looked in: ${places.join(', ')}`,
      custom: false,
    },
  ]);

  roaming.write('ModrinthApp/settings.json');
  assert.equal(
    (await backend.call('detect_launchers'))[0].note,
    `No profiles found in this folder. (${places[0]})`,
  );

  addModrinthProfile(local.folder('Modrinth App'), PLAIN);
  addMultiMcInstance(roaming.folder('PolyMC'), PLAIN);
  addCurseForgeInstance(user.folder('curseforge/minecraft/Instances'), PLAIN);
  addOfficialProfile(roaming.folder('.minecraft'), PLAIN);
  assert.deepEqual(
    (await backend.call('detect_launchers')).map(({ name, instances }) => [name, instances.length]),
    ['Modrinth App', 'PolyMC', 'CurseForge', 'Minecraft Launcher'].map((name) => [name, 1]),
  );
});

test('an extra folder is read as every kind that it may be', async (t) => {
  const { machine, backend } = await start(t);
  const root = machine.home.folder('Games');
  addMultiMcInstance(root, PLAIN);
  addCurseForgeInstance(root, PLAIN);
  root.write('profiles/stray');
  const groupsIn = async (extra) =>
    (await detectIn(backend, extra)).map(({ name, note }) => [name, note]);

  assert.deepEqual(await groupsIn(`${root.path()}/`), [
    ['Modrinth App (Games)', 'No profiles found in this folder.'],
    ['Prism / MultiMC (Games)', null],
    ['CurseForge (Games)', null],
  ]);
  assert.deepEqual(await groupsIn(root.path('instances/')), [
    ['Prism / MultiMC (instances)', null],
  ]);
  assert.deepEqual(await groupsIn(root.path('missing')), [['missing', NO_DATA]]);
  assert.deepEqual(await groupsIn('/'), [['/', NO_DATA]]);
});

test('odd and damaged instances cost only themselves', async (t) => {
  const { machine, backend } = await start(t);
  const root = machine.home.folder('odd');
  for (const name of ['.trash', '_backup', 'comma', 'crlf', 'latin', 'no game', 'pipe'])
    addMultiMcInstance(root, { name, version: '1.8', loader: 'forge' });
  addMultiMcInstance(root, { name: 'number', version: 1.8 });
  fs.rmdirSync(root.path('instances/no game/minecraft'));
  fs.renameSync(root.path('instances/crlf/minecraft'), root.path('instances/crlf/.minecraft'));
  fs.rmSync(root.path('instances/pipe/mmc-pack.json'));
  execFileSync('mkfifo', [root.path('instances/pipe/mmc-pack.json')]);
  root.writeAll({
    'instances/comma/mmc-pack.json': '{"components":[{"uid":"net.minecraft","version":"1.8"},]}',
    'instances/crlf/instance.cfg': ' name=No\r\nname=  My Pack \r\nname=Later',
    'instances/latin/instance.cfg': Buffer.from('name=Caf\xe9', 'latin1'),
    'a/minecraftinstance.json': { gameVersion: '1.8', baseModLoader: { name: 'fabric-1-1.8-1.8' } },
    'b/minecraftinstance.json': {
      gameVersion: '1.8',
      name: '',
      baseModLoader: { name: 'Forge-1' },
    },
    'c/minecraftinstance.json': { gameVersion: 1.8 },
    'app.db': 'no database, so the older files are read',
    'profiles/a/profile.json': {
      metadata: { game_version: '1.8', loader: 'Quilt', loader_version: { id: '2' } },
    },
    'profiles/b/profile.json': {
      metadata: { game_version: '1.8', name: 'B', loader_version: '3' },
    },
    'profiles/c/profile.json': { metadata: { game_version: '1.8', loader: '' } },
  });
  assert.deepEqual(
    (await detectIn(backend, root.path())).map((group) => group.instances.map(summary)),
    [
      [
        ['a', '1.8', 'quilt', '2'],
        ['B', '1.8', 'vanilla', '3'],
      ],
      [
        ['My Pack', '1.8', 'forge', null],
        ['latin', '1.8', 'forge', null],
      ],
      [
        ['a', '1.8', 'fabric', '1-1.8'],
        ['', '1.8', 'vanilla', null],
      ],
    ],
  );
});

test('a Modrinth App database without a usable profile says why', async (t) => {
  const { machine, backend } = await start(t);
  const root = machine.home.folder('app');
  const rows = (...values) =>
    `${MODRINTH_TABLE} INSERT INTO profiles (path, name, game_version, mod_loader) VALUES ${values.join()};`;
  const unsupported = `('here', 'A', '1.8', 'liteloader')`;
  for (const [sql, cause] of [
    ['CREATE TABLE a (x); CREATE TABLE b (x);', 'no such table: profiles (tables: a, b)'],
    [
      'CREATE TABLE profiles (Path, name);',
      'unexpected layout of the profiles table (columns: Path, name)',
    ],
    [MODRINTH_TABLE, 'the database contains no profiles'],
    [rows(unsupported), '1 profile(s) in the database, but none uses a supported mod loader'],
    [
      rows(unsupported, `('gone', 'B', '1.8', '')`),
      `2 profile(s) in the database, but their folders are missing (looked for ${root.path('profiles/gone')})`,
    ],
    [
      rows(`('..', 'B', '1.8', '')`),
      `1 profile(s) in the database, but their folders are missing (looked for ${root.path('profiles')}/..)`,
    ],
    [
      rows(`('here', 'A', '1.8', '')`, `('here', 'B', NULL, '')`),
      'a value in the column game_version is not text',
    ],
  ]) {
    fs.rmSync(root.path(), { recursive: true, force: true });
    root.write('profiles/here/options.txt');
    runModrinthSql(root, sql);
    const [{ note }] = await detectIn(backend, root.path());
    assert.equal(note, `could not read the Modrinth App database: ${cause}`);
  }
  assert.deepEqual(machine.tmp.list(), []);
});

test('a Modrinth App profile is a folder inside the profiles folder, whatever its row says', async (t) => {
  const { machine, backend } = await start(t);
  const root = machine.home.folder('app');
  const outside = machine.home.folder('outside');
  outside.write('options.txt');
  root.write('profiles/here/options.txt');
  const paths = ['here', outside.path(), '../../outside', 'here/../..', '', '.'];
  const rows = paths.map((path) => `('${path}', 'P', '1.8', NULL)`);
  runModrinthSql(
    root,
    `${MODRINTH_TABLE} INSERT INTO profiles (path, name, game_version, mod_loader) VALUES ${rows.join()};`,
  );
  const [{ name: launcher, instances }] = await detectIn(backend, root.path());
  assert.deepEqual(
    instances.map((found) => found.game_dir),
    [root.path('profiles/here')],
  );
  assert.equal(
    await backend.error('import_external', { launcher, gameDir: outside.path(), name: 'P' }),
    'this instance was not found any more',
  );
});

test('profiles of the official launcher that share a folder are told apart by name', async (t) => {
  const { machine, backend } = await start(t);
  const { official } = launcherFolders(machine);
  const skipped = ['24w14a', 'latest-release', 'fabric-loader-0.16.9', 'neoforge-21.1.77'];
  official.write('launcher_profiles.json', {
    profiles: {
      c: { lastVersionId: '1.20.1-forge-47.3.0', name: 'é'.repeat(41) },
      b: { lastVersionId: 'fabric-loader-0.16.9-1.21.4-rc1', name: '' },
      a: { lastVersionId: '1.21.4', name: 'A' },
      moved: { lastVersionId: '1.21.4', gameDir: official.path('gone') },
      ...skipped.map((lastVersionId) => ({ lastVersionId })),
    },
  });
  const [, { name: launcher, instances }] = await backend.call('detect_launchers');
  const imported = [];
  for (const { name, game_dir: gameDir } of instances)
    imported.push(summary(await backend.call('import_external', { launcher, gameDir, name })));
  assert.deepEqual(imported, [
    ['A (1.21.4)', '1.21.4', 'vanilla', null],
    ['Profile (fabric-loader-0.16.9-1.21.4-rc1', '1.21.4-rc1', 'fabric', '0.16.9'],
    ['é'.repeat(40), '1.20.1', 'forge', '47.3.0'],
  ]);
  assert.equal(
    await backend.error('import_external', { launcher, gameDir: official.path(), name: 'A' }),
    'this instance was not found any more',
  );
});

test('an import that fails leaves no instance', async (t) => {
  const { machine, backend } = await start(t);
  const { prism } = launcherFolders(machine);
  const errorOf = (game) =>
    backend.error('import_external', { launcher: 'Prism Launcher', gameDir: game.path() });
  const unknown = addMultiMcInstance(prism, { ...PLAIN, loader: 'forge' });
  assert.equal(await errorOf(unknown), 'the mod loader version of this instance is unknown');

  for (const [target, error] of [
    ['..', /mods\/link: Too many levels/],
    ['/unplugged', /mods\/link: No such file/],
  ]) {
    const game = addMultiMcInstance(prism, { ...PLAIN, files: { 'mods/a.jar': '' } });
    fs.rmSync(game.path('mods/link'), { force: true });
    fs.symlinkSync(target, game.path('mods/link'));
    assert.match(await errorOf(game), error);
  }
  assert.deepEqual(machine.data.list('instances'), []);
});

test('an import follows links, keeps any name, and passes over pipes and itself', async (t) => {
  const { machine, backend } = await start(t);
  const { curseforge } = launcherFolders(machine);
  const game = addCurseForgeInstance(curseforge, PLAIN);
  machine.home.write('shared/pack.zip', 'pack');
  fs.symlinkSync(machine.home.path('shared'), game.path('resourcepacks'));
  fs.symlinkSync(machine.data.path(), game.path('orvel'));
  fs.symlinkSync('/unplugged', game.path('assets'));
  execFileSync('mkfifo', [game.path('pipe')]);
  const latin1 = (folder) => Buffer.concat([Buffer.from(folder.path('caf')), Buffer.of(0xe9)]);
  fs.writeFileSync(latin1(game), 'bytes');
  fs.renameSync(game.path(), latin1(curseforge));

  await backend.call('import_external', {
    launcher: 'CurseForge',
    gameDir: curseforge.path('caf\ufffd'),
  });
  const copy = machine.data.folder('instances/plain/game');
  assert.equal(fs.readFileSync(latin1(copy), 'utf8'), 'bytes');
  fs.rmSync(latin1(copy));
  assert.deepEqual(copy.files(), ['minecraftinstance.json', 'resourcepacks/pack.zip']);
});
