import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { assetUrl, LIBRARY_HOST, mavenPath } from '../support/fakes/game.js';
import { writeInstance } from '../support/instances.js';
import { failedStart, playOnce, startPlayable } from '../support/play.js';
import { cutShort, reply, sha1 } from '../support/services.js';
import { zip } from '../support/zip.js';

const objectFile = (content) => `assets/objects/${sha1(content).slice(0, 2)}/${sha1(content)}`;
const classPathNames = (game) =>
  game
    .option('-cp')
    .split(':')
    .map((file) => file.split('/').pop());

test('a second start asks for nothing; what is damaged is fetched again', async (t) => {
  const { machine, services, backend, game, version } = await startPlayable(t);
  const undigested = mavenPath('lzma:lzma:0.0.1');
  services.get(`${LIBRARY_HOST}/${undigested}`, zip({ lzma: 'lzma' }));
  game.publish({ ...version, libraries: [...version.libraries, { name: 'lzma:lzma:0.0.1' }] });
  writeInstance(machine, 'a');
  await playOnce(machine, backend, 'a');
  // Once, and not over HTTP/2, where a server hangs up on our curl after a thousand files.
  assert.deepEqual(
    services.requestsTo(sha1('step')).map(({ headers }) => ':path' in headers),
    [false],
  );

  services.requests.length = 0;
  await playOnce(machine, backend, 'a');
  assert.deepEqual(services.requests, []);

  const files = [
    'versions/1.21.1/1.21.1.json',
    'versions/1.21.1/1.21.1.jar',
    'libraries/org/ow2/asm/asm/9.3/asm-9.3.jar',
    `libraries/${undigested}`,
    'assets/indexes/17.json',
    'assets/log_configs/client-1.12.xml',
    objectFile('step'),
  ];
  const sound = files.map((file) => machine.data.bytes(file));
  for (const file of files) machine.data.write(file, 'damaged');
  await playOnce(machine, backend, 'a');
  assert.deepEqual(
    files.map((file) => machine.data.bytes(file)),
    sound,
  );
  assert.equal(services.requests.length, files.length + 1, 'those, and the manifest');
});

test('a cut, tampered or refused download is an error that leaves nothing behind', async (t) => {
  const { machine, services, backend, game, version } = await startPlayable(t);
  writeInstance(machine, 'a');
  services.offline = true;
  assert.match(await failedStart(backend, 'a'), /\nNo internet connection\?$/);
  services.offline = false;

  for (const [url, file] of [
    [game.versions.find(({ id }) => id === '1.21.1').url, 'versions/1.21.1/1.21.1.json'],
    [version.downloads.client.url, 'versions/1.21.1/1.21.1.jar'],
    [assetUrl(sha1('step')), objectFile('step')],
  ]) {
    for (const [answer, message] of [
      [cutShort('half of this'), /error (decoding|reading|sending)/],
      ['tampered', /SHA1 mismatch/],
      [reply(403), /403 Forbidden/],
    ]) {
      const mend = services.get(url, answer);
      assert.match(await failedStart(backend, 'a'), message);
      const litter = machine.data.files().filter((name) => name === file || name.endsWith('.part'));
      assert.deepEqual(litter, []);
      mend();
    }
  }
  await playOnce(machine, backend, 'a');
});

test('an old version gets its natives, its sounds by name and the older arguments', async (t) => {
  const { machine, backend, game } = await startPlayable(t);
  const nativesJar = zip({
    'liblwjgl64.so': 'native',
    'META-INF/MANIFEST.MF': '',
    '../escaped.so': '',
    '/absolute.so': '',
  });
  const lwjgl = game.library('org.lwjgl:lwjgl:2.9');
  const classifiers = { 'linux-64': game.artifact('org.lwjgl:lwjgl:2.9:linux-64', nativesJar) };
  const on = (action, name) => ({ action, os: { name } });
  const libraries = [
    lwjgl,
    game.library('only:mac:1', { rules: [on('allow', 'osx')] }),
    game.library('not:linux:1', { rules: [{ action: 'allow' }, on('disallow', 'linux')] }),
    game.library('not:windows:1', { rules: [{ action: 'allow' }, on('disallow', 'windows')] }),
    {
      ...lwjgl,
      natives: { linux: 'linux-${arch}' },
      downloads: { ...lwjgl.downloads, classifiers },
    },
  ];
  // Old documents may name the logger's file without a digest or an argument.
  const { url } = game.file('client-old.xml', '<Configuration/>');
  const logging = { client: { file: { id: 'client-old.xml', url } } };
  for (const [mark, assets] of [
    ['virtual', 'assets/virtual/virtual'],
    ['map_to_resources', 'instances/a/game/resources'],
  ]) {
    const id = `1.0 with ${mark}`;
    game.publishPlayable(id, {
      libraries,
      logging,
      arguments: null,
      minecraftArguments: '${auth_player_name}  --assetsDir ${game_assets}',
      assetIndex: game.assetIndex(
        mark,
        { 'a/step.ogg': 'step', 'walk.ogg': 'step' },
        { [mark]: true },
      ),
    });
    const { folder } = writeInstance(machine, 'a', { mc_version: id });
    folder.write('natives/of-another-version.so');
    const run = await playOnce(machine, backend, 'a');

    assert.deepEqual(classPathNames(run), ['lwjgl-2.9.jar', 'windows-1.jar', `${id}.jar`]);
    assert.ok(run.args.includes(`-Djava.library.path=${folder.path('natives')}`));
    assert.deepEqual(run.args.slice(-3), ['Player', '--assetsDir', machine.data.path(assets)]);
    assert.ok(machine.data.exists('assets/log_configs/client-old.xml'));
    assert.ok(!run.args.includes(''));
    assert.deepEqual(machine.data.folder(assets).files(), ['a/step.ogg', 'walk.ogg']);
    assert.deepEqual(
      folder.files().filter((file) => file.endsWith('.so') || file.startsWith('natives')),
      ['natives/liblwjgl64.so'],
    );
  }
});

test('no name in a document leads out of its folder', async (t) => {
  const { machine, backend, game, version } = await startPlayable(t);
  const out = '../../escaped';
  const { client } = version.logging;
  const artifact = { ...game.artifact('a:b:1'), path: out };
  const badHash = JSON.stringify({ objects: { a: { hash: out.padEnd(40, 'x') } } });
  for (const [what, fields, instance] of [
    ['version id', {}, { mc_version: out }],
    ['version id', { inheritsFrom: out }],
    ['loader version', {}, { loader: 'fabric', loader_version: out }],
    ['library path', { libraries: [{ name: 'a:b:1', downloads: { artifact } }] }],
    ['library path', { libraries: [{ name: `a:${out}:1` }] }],
    ['asset index id', { assetIndex: game.assetIndex(out) }],
    ['asset hash', { assetIndex: { id: 'bad', ...game.file('index.json', badHash) } }],
    ['asset name', { assetIndex: game.assetIndex('old', { [out]: 'x' }, { virtual: true }) }],
    ['logging file id', { logging: { client: { ...client, file: { ...client.file, id: out } } } }],
  ]) {
    fs.rmSync(machine.data.path('versions'), { recursive: true, force: true });
    game.publish({ ...version, ...fields });
    writeInstance(machine, 'a', instance);
    assert.match(await failedStart(backend, 'a'), new RegExp(`^invalid ${what}: .*escaped`));
  }
  assert.deepEqual(
    machine.home.files().filter((file) => file.includes('escaped')),
    [],
  );
});
