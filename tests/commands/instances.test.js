import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { writeInstance } from '../support/instances.js';
import { start } from '../support/machine.js';
import { waitFor } from '../support/wait.js';

const PLAYED = {
  name: 'Survival',
  max_mem_mb: 4096,
  extra_jvm_args: ['-Xss1M'],
  played_secs: 90,
  last_played: 1700000000,
  modpack: { project_id: 'p', version_id: 'v', version_number: '1.0', title: 'Pack' },
};

test('created instances are listed by name with their times; what does not read is left out', async (t) => {
  const { machine, services, backend } = await start(t);
  assert.deepEqual(await backend.call('list_instances'), []);
  assert.deepEqual(await backend.call('instance_created_times'), {});

  machine.data.writeAll({
    'settings.json': { default_max_mem_mb: 3072 },
    'instances/broken/instance.json': '{',
    'instances/stray': '',
  });
  writeInstance(machine, 'without-game-folder', { name: 'Zoo' });
  const create = (name) =>
    backend.call('create_instance', { name, mcVersion: 'any', loader: 'Fabric' });
  const first = await create('\u00a0My Pack ');
  assert.deepEqual(
    [first.id, first.name, first.loader, first.max_mem_mb],
    ['my-pack', 'My Pack', 'vanilla', 3072],
  );
  assert.deepEqual(await backend.call('get_instance', { id: 'my-pack' }), first);
  for (const name of ['my pack!', 'broken', '']) await create(name);
  assert.deepEqual(services.requests, []);

  const ids = ['instance', 'broken-2', 'my-pack', 'my-pack-2'];
  assert.deepEqual(
    (await backend.call('list_instances')).map(({ id }) => id),
    [...ids, 'without-game-folder'],
  );
  const born = (id) =>
    Number(
      fs.statSync(machine.data.path(`instances/${id}/game`), { bigint: true }).birthtimeMs / 1000n,
    );
  assert.deepEqual(
    await backend.call('instance_created_times'),
    Object.fromEntries(ids.map((id) => [id, born(id)]).filter(([, time]) => time > 0)),
  );
});

test('a rename and new settings are checked first, and made at once lose nothing', async (t) => {
  const { machine, backend } = await start(t);
  for (const name of ['   ', 'x'.repeat(41)]) {
    assert.equal(
      await backend.error('rename_instance', { id: 'none', name }),
      'The name must have 1 to 40 characters',
    );
  }
  const settings = { minMemMb: 256, maxMemMb: 65536, jvmArgs: ' -Da=1\t\u3000-Db=2 ' };
  assert.match(
    await backend.error('update_instance_settings', { ...settings, id: 'none', minMemMb: 255 }),
    /^Memory: min must be/,
  );

  const name = 'é'.repeat(40);
  for (const id of ['a', 'b', 'c', 'd', 'e']) {
    const { record, folder } = writeInstance(machine, id, PLAYED);
    await Promise.all([
      backend.call('rename_instance', { id, name: ` ${name} ` }),
      backend.call('update_instance_settings', { id, ...settings }),
    ]);
    assert.deepEqual(folder.json('instance.json'), {
      ...record,
      name,
      min_mem_mb: 256,
      max_mem_mb: 65536,
      extra_jvm_args: ['-Da=1', '-Db=2'],
    });
  }
});

test('a duplicate has everything but the played time, and shares no file with its source', async (t) => {
  const { machine, backend } = await start(t);
  const { id, record, folder, game } = writeInstance(machine, 'survival', PLAYED);
  folder.writeAll({ 'icon.png': 'icon', 'game/mods/a.jar': 'mod' });
  machine.home.write('worlds/Home/level.dat', 'level');
  fs.symlinkSync(machine.home.path('worlds'), game.path('saves'));

  const copy = await backend.call('duplicate_instance', { id });
  assert.deepEqual(copy, {
    ...record,
    id: 'survival-copy',
    name: 'Survival (copy)',
    played_secs: 0,
    last_played: null,
  });
  const copied = machine.data.folder('instances/survival-copy');
  assert.deepEqual(copied.json('instance.json'), copy);
  assert.deepEqual(copied.files(), [
    'game/mods/a.jar',
    'game/saves/Home/level.dat',
    'icon.png',
    'instance.json',
  ]);
  assert.equal(copied.read('game/saves/Home/level.dat'), 'level');

  const more = await Promise.all([1, 2].map(() => backend.call('duplicate_instance', { id })));
  assert.deepEqual(more.map(({ id }) => id).sort(), ['survival-copy-2', 'survival-copy-3']);
  writeInstance(machine, 'long', { name: 'é'.repeat(36) });
  assert.equal(
    (await backend.call('duplicate_instance', { id: 'long' })).name,
    `${'é'.repeat(36)} (co`,
  );
});

test('a duplicate that fails or is killed leaves no second instance', async (t) => {
  const { machine, backend } = await start(t);
  const { id, folder } = writeInstance(machine, 'big');
  fs.symlinkSync('.', folder.path('loop'));
  assert.match(await backend.error('duplicate_instance', { id }), /os error/);
  assert.deepEqual(machine.data.list('instances'), ['big']);

  // These are copied after the place that the record has among the names.
  fs.rmSync(folder.path('loop'));
  for (let i = 0; i < 500; i++) folder.write(`natives/${i}`);
  backend.send('duplicate_instance', JSON.stringify({ id }));
  const copy = machine.data.folder('instances/big-copy');
  await waitFor(() => copy.exists('natives'));
  await backend.kill();
  if (copy.exists('instance.json')) {
    assert.equal(copy.json('instance.json').id, 'big-copy');
    assert.equal(copy.list('natives').length, 500);
  }
});

test('deleting removes one instance and nothing that it links to', async (t) => {
  const { machine, backend } = await start(t);
  writeInstance(machine, 'other');
  const { id, folder } = writeInstance(machine, 'doomed');
  machine.home.write('worlds/level.dat');
  fs.symlinkSync(machine.home.path('worlds'), folder.path('game'));
  for (const id of ['', '..', 'a.b']) {
    assert.equal(await backend.error('delete_instance', { id }), `invalid instance id: ${id}`);
  }
  assert.equal(await backend.call('delete_instance', { id }), null);
  assert.deepEqual(machine.data.list('instances'), ['other']);
  assert.ok(machine.home.exists('worlds/level.dat'));
  assert.match(await backend.error('delete_instance', { id }), /os error 2/);
});

test('an icon is replaced only by one that was stored', async (t) => {
  const { machine, backend } = await start(t);
  writeInstance(machine, 'plain');
  const { id, folder } = writeInstance(machine, 'pretty');
  folder.writeAll({ 'icon.webp': 'webp', 'icon.jpg': 'jpg' });
  const url = (type, text) => `data:image/${type};base64,${btoa(text)}`;
  assert.deepEqual(await backend.call('get_icons'), { pretty: url('jpeg', 'jpg') });

  const largest = 'x'.repeat(524288);
  machine.home.writeAll({
    'a.bmp': '',
    png: '',
    'big.png': `${largest}x`,
    'folder.png/a': '',
    'A.b.GIF': largest,
  });
  for (const [name, error] of [
    ['a.bmp', /^please pick a png, jpg, webp or gif image$/],
    ['png', /^please pick a png/],
    ['big.png', /^please pick an image up to 512 KB$/],
    ['missing.png', /os error 2/],
    ['folder.png', /os error 21/],
  ]) {
    assert.match(await backend.error('set_icon', { id, path: machine.home.path(name) }), error);
  }
  assert.deepEqual(folder.list(), ['icon.jpg', 'icon.webp', 'instance.json']);

  for (const path of [machine.home.path('A.b.GIF'), folder.path('icon.gif')]) {
    assert.ok((await backend.call('set_icon', { id, path })) === url('gif', largest));
    assert.deepEqual(folder.list(), ['icon.gif', 'instance.json']);
    assert.ok(folder.read('icon.gif') === largest);
  }
  folder.write('icon.png');
  await backend.call('clear_icon', { id });
  assert.deepEqual(await backend.call('get_icons'), {});
});
