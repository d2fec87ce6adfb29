import assert from 'node:assert/strict';
import { test } from 'node:test';

import { FABRIC_META, NEOFORGE_MAVEN } from '../support/fakes/loaders.js';
import { mavenPath } from '../support/fakes/game.js';
import { writeInstance } from '../support/instances.js';
import { failedStart, playOnce, playUntilRunning, startPlayable } from '../support/play.js';
import { sha1 } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';
import { zip } from '../support/zip.js';

const installerRuns = (backend) =>
  backend.payloads('progress').filter(({ total }) => !total).length;
const passesLogging = ({ args }) => args.some((arg) => arg.startsWith('-Dlog4j'));

test('each loader installs its default version, and then starts offline', async (t) => {
  const { machine, services, backend } = await startPlayable(t);
  const vanilla = ['asm-9.3.jar', 'lwjgl-3.3.3.jar'];
  const replaced = ['asm-9.7.1.jar', 'lwjgl-3.3.3.jar'];
  for (const [loader, version, id, libraries] of [
    [
      'fabric',
      '0.16.10',
      'fabric-loader-0.16.10-1.21.1',
      ['fabric-loader-0.16.10.jar', ...replaced],
    ],
    ['quilt', '0.29.2', 'quilt-loader-0.29.2-1.21.1', ['quilt-loader-0.29.2.jar', ...replaced]],
    ['forge', '52.1.0', 'forge1.21.1-52.1.0', ['forge-1.21.1-52.1.0-client.jar', ...vanilla]],
    ['neoforge', '21.1.200', 'neoforge21.1.200', ['neoforge-21.1.200-client.jar', ...vanilla]],
  ]) {
    const { folder } = writeInstance(machine, loader, { loader });
    const game = await playOnce(machine, backend, loader);
    assert.equal(folder.json('instance.json').loader_version, version);
    assert.equal(game.option('--version'), id);
    assert.deepEqual(game.option('-cp').match(/[^/]+\.jar/g), [...libraries, '1.21.1.jar']);
    const isForge = loader.endsWith('forge');
    assert.ok(
      game.args.includes(isForge ? `-DignoreList=${id}.jar,1.21.1.jar` : `-Dloader=${loader}`),
    );
    assert.equal(passesLogging(game), !isForge);

    services.requests.length = 0;
    assert.deepEqual((await playOnce(machine, backend, loader)).args, game.args);
    assert.deepEqual(services.requests, []);
  }
  assert.equal(installerRuns(backend), 2);
});

test('choosing the default loader version keeps a rename that came meanwhile', async (t) => {
  const { machine, services, backend } = await startPlayable(t);
  const { folder } = writeInstance(machine, 'a', { loader: 'fabric' });
  const list = `${FABRIC_META}/versions/loader/1.21.1`;
  const answer = gate();
  services.get(list, () => answer);
  const starting = playUntilRunning(machine, backend, 'a');
  await waitFor(() => services.requestsTo(list).length > 0);
  await backend.call('rename_instance', { id: 'a', name: 'Renamed' });
  answer.open([{ loader: { version: '0.1 beta#2' } }]);
  await starting;
  const { name, loader_version } = folder.json('instance.json');
  assert.deepEqual([name, loader_version], ['Renamed', '0.1 beta#2']);
});

test('an installer counts only if it is genuine, succeeds and leaves its files', async (t) => {
  const { machine, services, backend, game } = await startPlayable(t);
  game.publishPlayable('1.20.1');
  writeInstance(machine, 'a', {
    mc_version: '1.20.1',
    loader: 'neoforge',
    loader_version: '47.1.106',
  });
  const setFault = (value) =>
    machine.config.write('settings.json', {
      schemaVersion: 1,
      instances: { a: { launch: { env: [{ key: 'INSTALLER_FAULT', value }] } } },
    });

  const url = `${NEOFORGE_MAVEN}/forge/1.20.1-47.1.106/forge-1.20.1-47.1.106-installer.jar`;
  const mend = services.get(`${url}.sha1`, sha1('another jar'));
  assert.match(await failedStart(backend, 'a'), /^SHA1 mismatch/);
  assert.equal(installerRuns(backend), 0);
  mend();

  setFault('fails');
  assert.match(
    await failedStart(backend, 'a'),
    /^The NeoForge installer failed:\n(Considering library \d+\n){9}A processor failed$/,
  );
  setFault('gives-up');
  assert.match(await failedStart(backend, 'a'), /Failed to validate certificates$/);
  setFault('');
  await playOnce(machine, backend, 'a');

  const made = `libraries/${mavenPath('net.minecraftforge:forge:1.20.1-47.1.106:client')}`;
  machine.data.write(made, 'damaged');
  await playOnce(machine, backend, 'a');
  assert.notEqual(machine.data.read(made), 'damaged');
  assert.equal(installerRuns(backend), 4);
});

test('an old Forge installer is unpacked, not run', async (t) => {
  const { machine, services, backend, game } = await startPlayable(t);
  const path = 'net.minecraftforge:forge:1.7.10-10.13.4.1614-1.7.10';
  const url = 'http://files.minecraftforge.net/maven/';
  const versionInfo = {
    id: '1.7.10-Forge',
    mainClass: 'StandInGame',
    minecraftArguments: '--version ${version_name} --tweakClass FML',
    libraries: [path, 'com.typesafe:config:1.2.1'].map((name) => ({ name, url })),
  };
  const universal = zip({ forge: 'forge' });
  const installer = zip({
    'install_profile.json': JSON.stringify({ install: { path, filePath: 'u.jar' }, versionInfo }),
    'u.jar': universal,
  });
  services.get(/\/forge-1\.7\.10-10\.13\.4\.1614-1\.7\.10-installer\.jar(\.sha1)?$/, ({ match }) =>
    match[1] ? `${sha1(installer)}  installer.jar\n` : installer,
  );
  services.get(/^https:\/\/files\.minecraftforge\.net\/maven\/com\/typesafe\//, zip({ a: 'a' }));
  game.publishPlayable('1.7.10', { arguments: null, minecraftArguments: '--vanilla' });
  writeInstance(machine, 'a', { mc_version: '1.7.10', loader: 'forge' });

  for (let round = 0; round < 2; round++) {
    const run = await playOnce(machine, backend, 'a');
    assert.deepEqual(run.args.slice(-5), [
      'StandInGame',
      '--version',
      '1.7.10-Forge',
      '--tweakClass',
      'FML',
    ]);
    assert.ok(passesLogging(run));
    assert.deepEqual(machine.data.bytes(`libraries/${mavenPath(path)}`), universal);
    machine.data.write(`libraries/${mavenPath(path)}`, 'damaged');
  }
  assert.equal(installerRuns(backend), 0);
});
