import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { test } from 'node:test';

import { writeInstance } from '../support/instances.js';
import { start } from '../support/machine.js';
import { waitFor } from '../support/wait.js';

/** `call` and `error` name the instance by themselves. */
async function startWithInstance(t) {
  const { machine, backend } = await start(t);
  const { id, game, folder } = writeInstance(machine, 'pack');
  const call = (command, args) => backend.call(command, { id, ...args });
  const error = (command, args) => backend.error(command, { id, ...args });
  return { machine, game, folder, call, error };
}

const setTime = (file, seconds) => execFileSync('touch', ['-h', '-d', `@${seconds}`, file]);
const notUtf8 = (folder) => Buffer.concat([Buffer.from(`${folder}/`), Buffer.from([0xff])]);

test('a name that would be taken for the path of another file is not listed', async (t) => {
  const { game, call } = await startWithInstance(t);
  for (const name of ['saves/level.dat', 'saves\\', 'saves\\level.dat']) game.write(name);
  const listed = await call('list_files', { rel: '' });
  assert.deepEqual(
    listed.map(({ name }) => name),
    ['saves'],
  );
});

test('no command leaves the game folder or touches an instance that is not there', async (t) => {
  const { machine, folder, error } = await startWithInstance(t);
  for (const command of ['list_files', 'delete_file', 'open_path', 'add_files']) {
    for (const rel of [
      '..',
      'a/../..',
      '..\\game',
      '/etc',
      '\\a',
      'C:a',
      '.',
      './',
      '.\\a',
      'a\0',
    ]) {
      assert.equal(await error(command, { rel, paths: [] }), `invalid path: ${rel}`);
    }
  }
  assert.equal(
    await error('delete_file', { rel: '' }),
    'the game folder itself cannot be deleted here',
  );
  assert.deepEqual(folder.list(), ['instance.json']);

  const args = { id: 'none', rel: '', paths: [], folder: 'w', name: 'a.png', path: '/a.png' };
  const commands =
    'list_files delete_file open_path add_files open_folder list_world_infos open_world_folder read_screenshot read_log set_icon clear_icon';
  for (const command of commands.split(' ')) {
    assert.match(await error(command, args), /^instance 'none' not found: /, command);
  }
  assert.deepEqual(machine.data.list('instances'), ['pack']);
});

test('a listing has folders first and shows links as themselves', async (t) => {
  const { game, call, error } = await startWithInstance(t);
  assert.deepEqual(await call('list_files', { rel: '' }), []);
  const folder = game.folder('.hidden/a..b');
  folder.writeAll({ 'B.txt': '12', 'a.txt': '1', 'Z/x': '', 'y/x': '' });
  fs.symlinkSync('Z', folder.path('link'));
  fs.writeFileSync(notUtf8(folder.path()), '');
  for (const name of ['B.txt', 'Z', 'y', 'link']) setTime(folder.path(name), 100);
  setTime(folder.path('a.txt'), -100);
  assert.deepEqual(await call('list_files', { rel: '.hidden//.\\a..b/' }), [
    { name: 'y', is_dir: true, size: 0, modified: 100 },
    { name: 'Z', is_dir: true, size: 0, modified: 100 },
    { name: 'a.txt', is_dir: false, size: 1, modified: null },
    { name: 'B.txt', is_dir: false, size: 2, modified: 100 },
    { name: 'link', is_dir: false, size: 1, modified: 100 },
  ]);
  assert.match(await error('list_files', { rel: '.hidden/a..b/a.txt' }), /os error 20/);
});

test('deleting removes links, dangling ones too, and never what they lead to', async (t) => {
  const { machine, game, call, error } = await startWithInstance(t);
  machine.home.write('outside/precious');
  game.writeAll({ 'tree/a/b': '', file: '', kept: '' });
  for (const link of ['link', 'tree/link'])
    fs.symlinkSync(machine.home.path('outside'), game.path(link));
  fs.symlinkSync('nowhere', game.path('dangling'));
  for (const rel of ['link/', 'tree', 'dangling', 'file']) await call('delete_file', { rel });
  assert.deepEqual(game.list(), ['kept']);
  assert.ok(machine.home.exists('outside/precious'));
  assert.match(await error('delete_file', { rel: 'file' }), /os error 2/);
});

test('adding copies regular files only, and none onto itself', async (t) => {
  const { machine, game, call, error } = await startWithInstance(t);
  assert.equal(await call('add_files', { rel: 'mods', paths: [] }), 0);
  assert.ok(game.exists('mods'));

  const { home } = machine;
  game.writeAll({ 'mods/a.jar': 'old', 'mods/own.jar': 'own' });
  execFileSync('mkfifo', [home.path('pipe')]);
  const paths = [
    home.write('a.jar', 'new'),
    `${home.path()}/`,
    home.path('pipe'),
    '/dev/zero',
    game.path('mods/own.jar'),
  ];
  assert.equal(await call('add_files', { rel: 'mods', paths }), 1);
  assert.deepEqual([game.read('mods/a.jar'), game.read('mods/own.jar')], ['new', 'own']);

  assert.equal(
    await error('add_files', {
      rel: 'mods',
      paths: [home.write('b.jar'), '/usr/..', home.write('c.jar')],
    }),
    'invalid file',
  );
  assert.match(await error('add_files', { rel: 'mods', paths: [home.path('gone')] }), /os error 2/);
  assert.deepEqual(game.list('mods'), ['a.jar', 'b.jar', 'own.jar']);
});

test('the file manager is only ever handed a folder', async (t) => {
  const { machine, game, call, error } = await startWithInstance(t);
  const opens = async (command, args, expected) => {
    const before = machine.opened.length;
    await call(command, args);
    assert.equal(await waitFor(() => machine.opened[before]), game.path(expected));
  };
  await opens('open_folder', {}, '');
  game.writeAll({ 'bin/run.sh': '', 'saves/My World/level.dat': '', 'saves/empty/a': '' });
  for (const rel of ['bin', 'bin/run.sh', 'bin/run.sh/below'])
    await opens('open_path', { rel }, 'bin');
  await opens('open_world_folder', { folder: 'My World' }, 'saves/My World');
  assert.equal(await error('open_world_folder', { folder: 'empty' }), "world 'empty' not found");
  assert.equal(await error('open_world_folder', { folder: '../x' }), 'invalid path: saves/../x');
});

test('worlds are listed newest first, with icons that are small enough', async (t) => {
  const { game, call } = await startWithInstance(t);
  assert.deepEqual(await call('list_world_infos'), []);
  const saves = game.folder('saves');
  for (const [world, time] of Object.entries({ a: 100, b: -5, c: 300, d: 200 }))
    setTime(saves.write(`${world}/level.dat`), time);
  const largest = 'x'.repeat(307199);
  saves.writeAll({
    'a/icon.png': largest,
    'c/icon.png': `${largest}x`,
    file: '',
    'no world/a': '',
  });
  fs.symlinkSync('a', notUtf8(saves.path()));
  assert.deepEqual(await call('list_world_infos'), [
    { folder: 'c', icon: null, last_modified: 300 },
    { folder: 'd', icon: null, last_modified: 200 },
    { folder: 'a', icon: `data:image/png;base64,${btoa(largest)}`, last_modified: 100 },
    { folder: 'b', icon: null, last_modified: null },
  ]);
});

test('a screenshot is judged by its name, then by its size', async (t) => {
  const { game, call, error } = await startWithInstance(t);
  for (const [names, text] of [
    [['', 'a/b.png', 'a\\b.png', '.png', '..'], 'Invalid file name'],
    [['a.gif', 'png', 'a.'], 'This is not an image'],
  ]) {
    for (const name of names)
      assert.equal(await error('read_screenshot', { id: 'none', name }), text);
  }
  game.write('screenshots/a.JpEg', 'abc');
  assert.equal(await call('read_screenshot', { name: 'a.JpEg' }), 'data:image/jpeg;base64,YWJj');
  fs.truncateSync(game.write('screenshots/huge.png'), 41943041);
  assert.equal(await error('read_screenshot', { name: 'huge.png' }), 'The screenshot is too large');
});

test('of a long log only the last whole lines are read', async (t) => {
  const { game, call } = await startWithInstance(t);
  assert.equal(await call('read_log'), '');
  const filler = 'x'.repeat(262142);
  for (const [what, log, expected] of [
    ['bad bytes', Buffer.from([0x61, 0xff, 0x0a]), 'a\ufffd\n'],
    ['cut sequences', Buffer.from('x\xe2\x82y\xf0\x9f\x98z', 'latin1'), 'x\ufffdy\ufffdz'],
    ['at the limit', `a\n${filler}`, `a\n${filler}`],
    ['one byte over', `a\n${filler}y`, `${filler}y`],
    ['cut inside a character', `old\né\n${filler}`, filler],
    ['no line in the tail', `old\n${filler}yyy`, ''],
  ]) {
    game.write('logs/latest.log', log);
    assert.ok((await call('read_log')) === expected, what);
  }
});
