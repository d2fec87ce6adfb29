import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { start } from '../support/machine.js';
import { capePng, png, pngChunk, pngDataUrl, skinPng } from '../support/png.js';

const addSkin = (backend, bytes, name = 'Skin') =>
  backend.call('skin_add_data', { data: bytes.toString('base64'), name });
const addCape = (backend, bytes, name, replace) =>
  backend.call('cape_add_data', { data: pngDataUrl(bytes), name, replace });
const names = async (backend, command) => (await backend.call(command)).map(({ name }) => name);
const padded = (bytes, length) => Buffer.concat([bytes], length);

test('skins are added once, changed and removed; foreign entries survive', async (t) => {
  const { machine, backend } = await start(t);
  const foreign = [7, { name: 'no id' }, { id: '../../secret', mine: 1.5 }];
  machine.config.write('skins/index.json', { skins: foreign });
  const path = machine.home.write('Knight.v2.PNG', skinPng(1));
  const { existed, ...knight } = await backend.call('skin_add_file', { path });
  const { id, added } = knight;
  assert.deepEqual(
    [existed, knight],
    [false, { added, id, lastUsed: 0, name: 'Knight.v2', source: 'upload', variant: 'classic' }],
  );
  assert.equal(
    machine.config.read('skins/index.json'),
    JSON.stringify({ skins: [knight, ...foreign], version: 1 }, null, 2),
  );

  fs.rmSync(machine.config.path(`skins/${id}.png`));
  assert.deepEqual(await backend.call('skins_list'), []);
  assert.deepEqual(await addSkin(backend, skinPng(1), 'Other'), { ...knight, existed: true });
  assert.deepEqual(await backend.call('skins_list'), [
    { ...knight, image: pngDataUrl(skinPng(1)) },
  ]);

  assert.equal(
    await backend.error('skin_update', { id, name: 'Lost', variant: 'Slim' }),
    'The model must be classic or slim',
  );
  assert.equal((await backend.call('skin_update', { id, variant: 'slim' })).name, 'Knight.v2');
  for (const [name, kept] of [
    [` a\n\u0085${'é'.repeat(40)}`, `a${'é'.repeat(31)}`],
    [' \t ', 'Skin'],
  ])
    assert.equal((await backend.call('skin_update', { id, name })).name, kept);

  await backend.call('skin_register_current', { dataUrl: ` ${pngDataUrl(skinPng(2))}\n` });
  const [current] = await backend.call('skins_list');
  assert.deepEqual([current.name, current.source], ['Current skin', 'current']);
  assert.ok(current.lastUsed >= added);

  assert.equal(await backend.error('skin_remove', { id: '../../secret' }), 'Invalid skin');
  for (const skin of [knight, current]) await backend.call('skin_remove', { id: skin.id });
  assert.deepEqual(machine.config.files(), ['skins/index.json']);
  assert.deepEqual(machine.config.json('skins/index.json').skins, foreign);
  assert.match(await backend.error('skin_update', { id }), /^This skin is not in your library/);
});

test('what is no skin or cape is refused', async (t) => {
  const { machine, backend } = await start(t);
  for (const [kind, name, bytes, expected] of [
    ['skin', 'a.jpg', skinPng(), 'Choose a PNG file'],
    ['skin', 'a.png', skinPng().subarray(0, 32), 'This is not a PNG image'],
    ['skin', 'a.png', png(128, 64), 'A skin must be 64x64 pixels (this image is 128x64)'],
    ['skin', 'a.png', padded(skinPng(), 1_048_577), 'The skin file is too large'],
    ['cape', 'a.png', skinPng(), 'A cape must be 64x32 pixels (this image is 64x64)'],
    ['cape', 'a.png', padded(capePng(), 524_289), 'The cape file is too large'],
  ]) {
    const path = machine.home.write(name, bytes);
    assert.equal(await backend.error(`${kind}_add_file`, { path }), expected);
    if (name.endsWith('.png')) {
      const data = pngDataUrl(bytes);
      assert.equal(await backend.error(`${kind}_add_data`, { data, name }), expected);
    }
  }
  await assert.rejects(backend.call('skin_add_data', { data: 'AAAA\nAAAA', name: '' }), {
    message: 'The image data is damaged',
  });
  assert.deepEqual(machine.config.files(), []);
});

test('the model is read from the arms', async (t) => {
  const { backend } = await start(t);
  const within = (value, low, high) => value >= low && value <= high;
  const areas = [
    [50, 51, 16, 19],
    [54, 55, 20, 31],
    [42, 43, 48, 51],
    [46, 47, 52, 63],
  ];
  const slimBut = (coveredX, coveredY) =>
    png(64, 64, (x, y) => {
      const isGap = areas.some(([x0, x1, y0, y1]) => within(x, x0, x1) && within(y, y0, y1));
      return [9, 9, 9, isGap && !(x === coveredX && y === coveredY) ? 0 : 255];
    });
  // A first chunk that is not the header: where the size is expected it says 64 x 64.
  const huge = Buffer.from([0, 9, 0, 0, 0, 9, 0, 0, 8, 6, 0, 0, 0]);
  const lying = Buffer.concat([
    skinPng().subarray(0, 8),
    pngChunk('liAr', skinPng().subarray(16, 29)),
    pngChunk('IHDR', huge),
    skinPng().subarray(33),
  ]);
  for (const [bytes, variant] of [
    [slimBut(), 'slim'],
    ...areas.map(([, x, , y]) => [slimBut(x, y), 'classic']),
    [png(64, 32, () => [0, 0, 0, 0]), 'classic'],
    [slimBut().subarray(0, 60), 'classic'],
    [lying, 'classic'],
  ])
    assert.equal((await addSkin(backend, bytes)).variant, variant);
});

test('a damaged list is set aside and an unreadable one stops the change', async (t) => {
  const { machine, backend } = await start(t);
  machine.config.write('skins/index.json', '{"skins": [{"id"');
  assert.deepEqual(await backend.call('skins_list'), []);
  assert.deepEqual(machine.config.list('skins'), ['index.json']);
  await addSkin(backend, skinPng());
  const aside = machine.config
    .list('skins')
    .find((name) => /^index\.json\.corrupt-\d+$/.test(name));
  assert.equal(machine.config.read(`skins/${aside}`), '{"skins": [{"id"');

  fs.mkdirSync(machine.config.path('capes'));
  fs.symlinkSync('index.json', machine.config.path('capes/index.json'));
  assert.deepEqual(await backend.call('capes_list'), []);
  await assert.rejects(addCape(backend, capePng(), 'A'), /\(os error 40\)$/);
  assert.deepEqual(fs.readdirSync(machine.config.path('capes')), ['index.json']);
});

test('a full library takes nothing new, but still what it has', async (t) => {
  const { machine, backend } = await start(t);
  machine.config.write('skins/index.json', { skins: Array(199).fill(0) });
  machine.config.write('capes/index.json', { capes: Array(99).fill(0) });
  await addSkin(backend, skinPng(1));
  await assert.rejects(addSkin(backend, skinPng(2)), /up to 200 skins/);
  assert.ok((await addSkin(backend, skinPng(1))).existed);
  const { id } = await addCape(backend, capePng(1), 'A');
  await assert.rejects(addCape(backend, capePng(2), 'B', 'unknown'), /up to 100 custom capes/);
  await addCape(backend, capePng(2), 'B', id);
});

test('a new image takes the place of a cape, which outlives a failure', async (t) => {
  const { machine, backend } = await start(t);
  const b = await addCape(backend, capePng(2), 'B');
  const a = await addCape(backend, capePng(1), 'A');
  const c = await addCape(backend, capePng(3), 'C');
  machine.config.write('capes/index.json', { capes: [b, c, { ...a, added: 5 }] });
  assert.equal((await addCape(backend, capePng(1), 'Same', a.id)).name, 'A');

  machine.config.write('capes/index.tmp/in the way');
  await assert.rejects(addCape(backend, capePng(2), 'New', a.id), /os error/);
  assert.deepEqual(await names(backend, 'capes_list'), ['B', 'C', 'A']);

  fs.rmSync(machine.config.path('capes/index.tmp'), { recursive: true });
  assert.deepEqual(await addCape(backend, capePng(2), 'New', a.id), {
    added: 5,
    existed: false,
    id: b.id,
    name: 'New',
  });
  await backend.call('cape_rename', { id: c.id, name: ' ' });
  assert.deepEqual(await names(backend, 'capes_list'), ['Cape', 'New']);
  assert.ok(!machine.config.exists(`capes/${a.id}.png`));
});

test('an export touches no other file', async (t) => {
  const { machine, backend } = await start(t);
  const { id } = await addCape(backend, capePng(), 'A');
  const out = machine.home.folder('out');
  out.write('cape.tmp', 'mine');
  await backend.call('cape_export', { id, path: out.path('cape.PNG') });
  assert.deepEqual([out.bytes('cape.PNG'), out.read('cape.tmp')], [capePng(), 'mine']);

  const path = out.path('cape.jpg');
  assert.equal(await backend.error('cape_export', { id, path }), 'The file name must end in .png');
  assert.equal(await backend.error('cape_export', { id: 'A'.repeat(16), path }), 'Invalid cape');
  await backend.call('cape_remove', { id });
  assert.match(await backend.error('cape_export', { id, path }), /^This cape is not in your/);
});
