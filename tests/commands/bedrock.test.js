import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { bedrockPack, bedrockWorld, installBedrock } from '../support/fakes/bedrock.js';
import { Machine, start } from '../support/machine.js';
import { waitFor } from '../support/wait.js';

const OWN_FILES = Object.keys(bedrockWorld('own'));
const MISSING = 'This instance does not exist';

/** With one profile, which was never played. */
async function startBedrock(t) {
  const machine = await Machine.start(t);
  const bedrock = await installBedrock(machine);
  const backend = machine.startBackend();
  const { id } = await backend.call('bedrock_create', { name: ' Survival ' });
  return { machine, bedrock, backend, id };
}

test('a profile is created, played, duplicated, restored and deleted', async (t) => {
  const { machine, bedrock, backend, id } = await startBedrock(t);
  await backend.call('bedrock_play', { id });
  await waitFor(() => machine.opened[0] === 'minecraft:');
  assert.equal(bedrock.link, bedrock.profiles.path(id));
  assert.deepEqual(await backend.call('bedrock_state'), {
    active: id,
    found: true,
    instances: [
      { active: false, default: true, id: 'default', name: 'Minecraft Bedrock (original data)' },
      { active: true, default: false, id, name: 'Survival' },
    ],
    problem: null,
    restorable: true,
    supported: true,
  });
  assert.match(
    await backend.error('bedrock_delete', { id }),
    /^Bedrock uses this instance right now/,
  );

  const played = bedrockWorld('new', 'Played');
  bedrock.users.writeAll(played);
  await backend.call('bedrock_rename', { id, name: 'é'.repeat(37) });
  const copy = await backend.call('bedrock_duplicate', { id });
  const ownCopy = await backend.call('bedrock_duplicate', { id: 'default' });
  assert.deepEqual([copy.name, ownCopy.name], [`${'é'.repeat(37)} co`, 'Minecraft Bedrock copy']);
  for (const [profile, files] of [
    [copy, Object.keys(played)],
    [ownCopy, OWN_FILES],
  ]) {
    await backend.call('bedrock_play', { id: profile.id });
    assert.deepEqual(bedrock.users.files(), files);
  }

  await backend.call('bedrock_restore');
  assert.deepEqual([bedrock.link, bedrock.users.files()], [null, OWN_FILES]);
  assert.equal((await backend.call('bedrock_state')).restorable, false);
  fs.symlinkSync(bedrock.users.path(), bedrock.profiles.path(`${id}/link`));
  await backend.call('bedrock_delete', { id });
  assert.deepEqual(bedrock.profiles.list(), [copy.id, ownCopy.id]);
  assert.deepEqual(bedrock.users.files(), OWN_FILES);
  assert.equal(
    machine.config.read('bedrock.json'),
    JSON.stringify({ instances: [copy, ownCopy] }, null, 2),
  );
});

test('without a Windows data folder, or without the game in it, only the list is there', async (t) => {
  const { machine, backend } = await start(t);
  const { id } = await backend.call('bedrock_create', { name: 'A' });
  machine.env.APPDATA = machine.home.path();
  for (const [asked, supported, error] of [
    [backend, false, /^The Windows data folder was not found$/],
    [machine.startBackend(), true, /^Minecraft Bedrock was not found/],
  ]) {
    const instances = [{ active: false, default: false, id, name: 'A' }];
    assert.deepEqual(await asked.call('bedrock_state'), {
      active: 'default',
      found: false,
      instances,
      problem: null,
      restorable: false,
      supported,
    });
    for (const command of ['play', 'restore', 'details', 'open_folder'])
      assert.match(await asked.error(`bedrock_${command}`, { id }), error);
  }
  await backend.call('bedrock_delete', { id });
  assert.deepEqual(machine.config.json('bedrock.json'), { instances: [] });
});

test('bad names and ids are refused, even when the list holds them', async (t) => {
  const { machine, backend } = await startBedrock(t);
  const ids = ['..', '../Users', '', 'a'.repeat(41)];
  machine.config.write('bedrock.json', {
    instances: [...ids, 'default'].map((id) => ({ id, name: 'A' })),
  });
  for (const command of [
    'play',
    'rename',
    'delete',
    'duplicate',
    'import_file',
    'details',
    'open_folder',
  ]) {
    for (const id of ids)
      assert.equal(await backend.error(`bedrock_${command}`, { id, name: 'A', path: '' }), MISSING);
  }
  assert.equal(await backend.error('bedrock_delete', { id: 'default' }), MISSING);
  assert.equal(
    await backend.error('bedrock_rename', { id: '', name: '\u3000' }),
    'Give the instance a name',
  );
  assert.match(
    await backend.error('bedrock_create', { name: 'é'.repeat(41) }),
    /^The name is too long/,
  );
});

test('a damaged list is set aside by the next change, and changes take turns', async (t) => {
  const { machine, backend } = await start(t);
  const damaged = '{"instances":[{"id":"b1","name":"Years of work"}';
  machine.config.write('bedrock.json', damaged);
  await Promise.all([...'abcdefgh'].map((name) => backend.call('bedrock_create', { name })));
  assert.equal(machine.config.json('bedrock.json').instances.length, 8);
  const aside = machine.config.list().filter((name) => name.startsWith('bedrock.json.corrupt-'));
  assert.deepEqual(
    aside.map((name) => machine.config.read(name)),
    [damaged],
  );
});

test('nothing is switched or copied while the game runs', async (t) => {
  const { bedrock, backend, id } = await startBedrock(t);
  const closeGame = await bedrock.runGame();
  for (const command of ['play', 'restore', 'duplicate'])
    assert.equal(
      await backend.error(`bedrock_${command}`, { id }),
      'Close Minecraft Bedrock first',
    );
  await closeGame();
  await bedrock.runGame('/opt/Minecraft.Windows.exe/helper');
  await backend.call('bedrock_play', { id });
});

test("a link that is not the launcher's own is left alone", async (t) => {
  const { bedrock, backend, id } = await startBedrock(t);
  fs.renameSync(bedrock.users.path(), bedrock.data.path('elsewhere'));
  for (const target of [
    'elsewhere',
    `orvel-profiles/${id}/sub`,
    'orvel-profiles/..',
    `Orvel-Profiles/${id}`,
  ]) {
    const link = `${bedrock.data.path()}/${target}`;
    fs.symlinkSync(link, bedrock.users.path());
    const { active, problem, restorable } = await backend.call('bedrock_state');
    assert.deepEqual([active, restorable], ['', false]);
    assert.equal(await backend.error('bedrock_play', { id }), problem);
    assert.equal(bedrock.link, link);
    fs.unlinkSync(bedrock.users.path());
  }
  fs.symlinkSync(bedrock.profiles.path(`${id}/`), bedrock.users.path());
  assert.equal((await backend.call('bedrock_state')).active, id);
});

test('a restore mends a switch that was cut off, but never replaces newer data', async (t) => {
  const { bedrock, backend, id } = await startBedrock(t);
  await backend.call('bedrock_play', { id });
  fs.unlinkSync(bedrock.users.path());
  bedrock.users.write('made by the game meanwhile');
  for (const command of ['play', 'restore'])
    assert.match(
      await backend.error(`bedrock_${command}`, { id }),
      /^Both a Users folder and a saved original exist/,
    );
  fs.rmSync(bedrock.users.path(), { recursive: true });
  await backend.call('bedrock_restore');
  assert.deepEqual([bedrock.link, bedrock.users.files()], [null, OWN_FILES]);
});

test('a duplicate reads through a linked folder, and is empty for one that cannot be read', async (t) => {
  const { machine, bedrock, backend, id } = await startBedrock(t);
  const duplicate = async () =>
    bedrock.profiles.list((await backend.call('bedrock_duplicate', { id })).id);
  assert.deepEqual(await duplicate(), []);
  machine.home.write('disk/Shared/options.txt');
  fs.symlinkSync(machine.home.path('disk'), bedrock.profiles.path(id));
  assert.deepEqual(await duplicate(), ['Shared']);

  fs.unlinkSync(bedrock.profiles.path(id));
  fs.symlinkSync(id, bedrock.profiles.path(id));
  assert.deepEqual(await duplicate(), []);
  assert.equal(bedrock.profiles.list().length, 4);
});

test("without data of its own, the game's data is never another profile's", async (t) => {
  const { bedrock, backend, id } = await startBedrock(t);
  fs.rmSync(bedrock.users.path(), { recursive: true });
  await backend.call('bedrock_play', { id });
  bedrock.users.writeAll(bedrockWorld('w', 'Played'));
  const copy = await backend.call('bedrock_duplicate', { id: 'default' });
  assert.deepEqual(bedrock.profiles.folder(copy.id).files(), []);
  const { path: folder, worlds } = await backend.call('bedrock_details', { id: 'default' });
  assert.deepEqual([folder, worlds], [bedrock.profiles.path('default'), []]);
});

test('a file is handed to the game as one absolute path, after the switch', async (t) => {
  const { machine, bedrock, backend, id } = await startBedrock(t);
  machine.home.write('folder.mcpack/inside');
  for (const refused of [
    machine.home.write('a.sh'),
    machine.home.write('.mcpack'),
    machine.home.path('folder.mcpack'),
  ])
    assert.match(
      await backend.error('bedrock_import_file', { id, path: refused }),
      /^Choose a \.mcpack/,
    );
  assert.equal(bedrock.link, null);

  const file = machine.home.write('a & $(b) "c".MCWorld');
  await backend.call('bedrock_import_file', { id, path: path.relative('.', file) });
  assert.equal(bedrock.link, bedrock.profiles.path(id));
  const opened = await waitFor(() => machine.opened[0]);
  assert.ok(path.isAbsolute(opened));
  assert.equal(path.resolve(opened), file);
});

test("the details list each user's worlds and packs", async (t) => {
  const { machine, bedrock, backend, id } = await startBedrock(t);
  await backend.call('bedrock_open_folder', { id });
  const folder = bedrock.profiles.folder(id);
  await waitFor(() => machine.opened[0] === folder.path());
  assert.ok(folder.exists());
  folder.writeAll({
    ...bedrockWorld('b', ` ${'é'.repeat(81)}\n`),
    ...bedrockWorld('blank', ' '),
    ...bedrockWorld('z', 'First', '123'),
    ...bedrockPack('behavior', 'a', ' Spaced '),
    ...bedrockPack('resource', 'key', 'pack.name'),
    'Shared/games/com.mojang/resource_packs/marked/manifest.json':
      '\ufeff{"header":{"name":"Marked"}}',
    'Shared/games/com.mojang/resource_packs/stray.txt': '',
  });
  assert.deepEqual(await backend.call('bedrock_details', { id }), {
    packs: [
      { kind: 'resource', name: 'key', user: 'Shared' },
      { kind: 'resource', name: 'Marked', user: 'Shared' },
      { kind: 'behavior', name: ' Spaced ', user: 'Shared' },
    ],
    path: folder.path(),
    worlds: [
      { folder: 'z', name: 'First', user: '123' },
      { folder: 'b', name: 'é'.repeat(80), user: 'Shared' },
      { folder: 'blank', name: 'blank', user: 'Shared' },
    ],
  });
});
