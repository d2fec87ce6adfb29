import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { test } from 'node:test';

import { start } from '../support/machine.js';

const COLORS = {
  accent: '#8B5CF6',
  bg: '#000',
  card: '#111',
  danger: '#f00',
  dim: '#888',
  line: '#222',
  panel: '#333',
  text: '#fff',
};
const theme = (changes) => ({
  format: 'orvel-theme',
  version: 1,
  id: 'mine',
  name: 'Mine',
  colors: COLORS,
  ...changes,
});
const backup = (changes) => ({
  format: 'orvel-backup',
  version: 1,
  settings: {},
  themes: [theme()],
  ...changes,
});
const NOT_OVERWRITTEN =
  'settings.json was written by a newer version of Orvel and is not overwritten';

test('stored settings are completed from the defaults, and old ones are migrated', async (t) => {
  const { machine, backend } = await start(t);
  const { settings: defaults, ...state } = await backend.call('load_ui_settings');
  assert.deepEqual(state, { existed: false, notice: null, readOnly: false });
  assert.deepEqual(machine.config.files(), []);

  const old = {
    accent: '#f00',
    layout: 'classic',
    appearance: { accent: '#00f', radius: '3', uiScale: 2, background: null, unknown: [1] },
    instancePage: 7,
    sidebar: { items: [{ id: 'home' }] },
  };
  machine.config.write('settings.json', old);
  const { settings } = await backend.call('load_ui_settings');
  assert.deepEqual(settings, {
    ...defaults,
    appearance: { ...defaults.appearance, accent: '#f00', uiScale: 2, unknown: [1] },
    sidebar: { ...defaults.sidebar, items: [{ id: 'home' }] },
  });
  assert.deepEqual(machine.config.json('settings.json.v0.bak'), old);

  await backend.call('save_ui_settings', { settings: { schemaVersion: 1, accent: '#0f0' } });
  assert.equal(
    machine.config.read('settings.json'),
    '{\n  "accent": "#0f0",\n  "schemaVersion": 1\n}',
  );
  assert.deepEqual((await backend.call('load_ui_settings')).settings, {
    ...defaults,
    accent: '#0f0',
  });
});

test('settings that cannot be used are never destroyed', async (t) => {
  const { machine, backend } = await start(t);
  const { config } = machine;
  const load = () => backend.call('load_ui_settings');

  config.write('settings.json', '[]');
  const damaged = await load();
  const [aside] = config.files();
  assert.match(aside, /^settings\.json\.corrupt-\d+$/);
  assert.equal(
    damaged.notice,
    `settings.json could not be read. It was moved to ${config.path(aside)}`,
  );
  assert.equal(damaged.readOnly, false);

  // Folders stand where the damaged file would go.
  const now = Math.floor(Date.now() / 1000);
  fs.rmSync(config.path(aside));
  for (let i = 0; i < 120; i++) fs.mkdirSync(config.path(`settings.json.corrupt-${now + i}`));
  for (const [content, notice] of [
    ['{', /^Is a directory/],
    [' '.repeat(2 ** 21 + 1), /^The file is too large \(2048 KB, at most 2048 KB\)$/],
    ['{"schemaVersion":2}', /newer version of Orvel \(schema 2\)/],
  ]) {
    config.write('settings.json', content);
    const loaded = await load();
    assert.match(loaded.notice, notice);
    assert.deepEqual(
      [loaded.existed, loaded.readOnly, loaded.settings.language],
      [true, true, 'en'],
    );
    assert.ok(config.read('settings.json') === content);
  }
  for (const [settings, error] of [
    [[], 'The settings must be a JSON object'],
    [{}, 'Unsupported schema version 0'],
    [{ schemaVersion: 1, text: 'x'.repeat(2 ** 21) }, 'The settings are too large'],
    [{ schemaVersion: 1 }, NOT_OVERWRITTEN],
  ]) {
    assert.equal(await backend.error('save_ui_settings', { settings }), error);
  }
});

test('themes are checked, normalised, listed by name and deleted', async (t) => {
  const { machine, backend } = await start(t);
  for (const [changes, error] of [
    [{ format: 'x', version: 2 }, /^This is not a Orvel theme file$/],
    [{ version: 2, id: '' }, /^Unsupported theme version 2$/],
    [{ id: 'Dark' }, /^The theme id may only/],
    [{ id: '../settings' }, /^The theme id may only/],
    [{ id: 'a'.repeat(49) }, /^The theme id may only/],
    [{ name: ' \u2003' }, /^The theme name must/],
    [{ name: 'ä'.repeat(41) }, /^The theme name must/],
    [{ colors: [] }, /^The theme has no colors$/],
    [{ colors: { ...COLORS, dim: 1, accent: 1 } }, /^Missing color 'dim'$/],
    ...['#12345', '#12g', '#-12', '1234'].map((line) => [
      { colors: { ...COLORS, line } },
      new RegExp(`^'${line}' is not a valid color for 'line'`),
    ]),
  ]) {
    assert.match(await backend.error('save_theme', { theme: theme(changes) }), error);
  }

  const name = 'Ä'.repeat(40);
  const loose = { name: ` ${name} `, base: 'Light', radius: 99, font: 'mono', extra: 1 };
  const saved = await backend.call('save_theme', { theme: theme(loose) });
  const normalised = { name, base: 'dark', radius: 28, density: 'comfortable', font: 'mono' };
  assert.deepEqual(saved, theme(normalised));
  assert.match(machine.config.read('themes/mine.json'), /"radius": 28\.0,/);

  machine.config.writeAll({
    'themes/1.json': theme({ id: 'z', name: 'Zoo' }),
    'themes/2.json': theme({ id: 'a', name: 'ape' }),
    'themes/3.tmp': theme(),
    'themes/4.json': '{',
  });
  const listed = async () => (await backend.call('list_themes')).map(({ id }) => id);
  assert.deepEqual(await listed(), ['a', 'z', 'mine']);
  assert.equal(await backend.error('delete_theme', { id: '../settings' }), 'Invalid theme id');
  for (const id of ['mine', 'missing']) await backend.call('delete_theme', { id });
  assert.deepEqual(await listed(), ['a', 'z']);
});

test('an export touches no other file, and an import reads only regular JSON files', async (t) => {
  const { machine, backend } = await start(t);
  const documents = machine.home.folder('documents');
  documents.write('mine.tmp', 'my notes');
  const path = documents.path('mine.JSON');
  await backend.call('export_theme', { theme: theme(), path });
  fs.mkdirSync(documents.path('folder'));
  await backend.error('export_theme', { theme: theme(), path: documents.path('folder') });
  assert.deepEqual(documents.files(), ['mine.JSON', 'mine.tmp']);
  assert.equal(documents.read('mine.tmp'), 'my notes');
  assert.deepEqual(
    [await backend.call('import_theme', { path })],
    await backend.call('list_themes'),
  );

  execFileSync('mkfifo', [documents.path('pipe.json')]);
  for (const [path, error] of [
    [documents.path('mine.tmp'), 'Choose a .json theme file'],
    [documents.path('pipe.json'), 'not a regular file'],
    [documents.write('bom.json', '\ufeff{}'), 'This file is not valid JSON'],
  ]) {
    assert.equal(await backend.error('import_theme', { path }), error);
  }
});

test('backgrounds are stored by content, served by name and pruned', async (t) => {
  const { machine, backend } = await start(t);
  const add = (file, bytes) =>
    backend.call('import_background', { path: machine.home.write(file, bytes) });
  assert.equal(await add('empty.png', ''), 'bg-cbf29ce484222325.png');
  const name = await add('photo.JPG', 'abc');
  assert.equal(await backend.call('get_background', { name }), 'data:image/jpeg;base64,YWJj');
  await assert.rejects(add('old.bmp', ''), { message: 'Choose a PNG, JPG, WebP or GIF image' });
  for (const name of ['../a.png', '.a.png', '', `${'a'.repeat(77)}.png`])
    assert.equal(await backend.error('get_background', { name }), 'Invalid file name');
  assert.equal(await backend.error('get_background', { name: 'a.bmp' }), 'Unknown image type');

  fs.mkdirSync(machine.config.path('backgrounds/folder'));
  await backend.call('prune_backgrounds', { keep: name });
  assert.deepEqual(machine.config.list('backgrounds'), [name, 'folder']);
});

test('a backup carries settings, themes and background to an empty home', async (t) => {
  const { machine, backend } = await start(t);
  const picture = machine.home.write('picture.png', Buffer.from([0, 255, 1]));
  const value = await backend.call('import_background', { path: picture });
  await backend.call('save_theme', { theme: theme() });
  const { settings } = await backend.call('load_ui_settings');
  Object.assign(settings.appearance.background, { type: 'image', value });
  await backend.call('save_ui_settings', { settings });
  const path = machine.home.path('backup.json');
  await backend.call('export_backup', { settings, path });

  const other = await start(t);
  assert.deepEqual(await other.backend.call('import_backup', { path }), { settings, themes: 1 });
  const contents = ({ config }) => config.files().map((file) => [file, config.bytes(file)]);
  assert.deepEqual(contents(other.machine), contents(machine));

  await backend.call('prune_backgrounds', { keep: '' });
  await backend.call('export_backup', { settings, path });
  const { background } = (await backend.call('import_backup', { path })).settings.appearance;
  assert.deepEqual([background.type, background.value], ['none', '']);
});

test('a backup that is refused writes nothing', async (t) => {
  const { machine, backend } = await start(t);
  machine.config.write('settings.json', { schemaVersion: 2 });
  const picture = (name, dataUrl = ';base64,YWJj') => ({ background: { name, dataUrl } });
  for (const [changes, error] of [
    [{ format: 'orvel-theme' }, 'This is not a Orvel backup file'],
    [{ version: 2 }, 'This backup was made by a different version of Orvel'],
    [
      { settings: { schemaVersion: 2 } },
      'The settings in this backup are from a newer version of Orvel',
    ],
    [{ themes: [theme(), theme({ colors: null })] }, 'The theme has no colors'],
    [picture('a.png', ';base64,YW\nJj'), 'The background image in the backup is damaged'],
    [picture('../a.png'), 'The background image in the backup is not valid'],
    [picture('a.html'), 'The background image in the backup is not valid'],
    [{ settings: { text: 'x'.repeat(2 ** 21) } }, 'The settings are too large'],
    [picture('a.png'), NOT_OVERWRITTEN],
  ]) {
    const path = machine.home.write('backup.json', backup(changes));
    assert.equal(await backend.error('import_backup', { path }), error);
    assert.deepEqual(machine.config.files(), ['settings.json']);
  }
});
