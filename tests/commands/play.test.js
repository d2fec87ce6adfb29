import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { assetUrl } from '../support/fakes/game.js';
import { Microsoft } from '../support/fakes/microsoft.js';
import { writeInstance } from '../support/instances.js';
import { isRunning } from '../support/machine.js';
import { play, playUntilRunning, startPlayable } from '../support/play.js';
import { sha1 } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';

const exited = (crashed, code) => ({ id: 'a', state: 'exited', message: null, crashed, code });
const states = (backend) => backend.payloads('status').map(({ state }) => state);
const launchSettings = (machine, launch) =>
  machine.config.write('settings.json', { schemaVersion: 1, instances: { a: { launch } } });

test('a start installs the version, reports its progress and runs the game', async (t) => {
  const { machine, backend } = await startPlayable(t);
  const { data } = machine;
  const { game: folder } = writeInstance(machine, 'a', {
    min_mem_mb: 256,
    max_mem_mb: 300,
    extra_jvm_args: ['-Dmine=a b'],
  });
  const game = await playUntilRunning(machine, backend, 'a');

  const classPath = [
    'libraries/org/ow2/asm/asm/9.3/asm-9.3.jar',
    'libraries/org/lwjgl/lwjgl/3.3.3/lwjgl-3.3.3.jar',
    'versions/1.21.1/1.21.1.jar',
  ].map((file) => data.path(file));
  assert.deepEqual(game.args, [
    ...['-Xms256M', '-Xmx300M', `-Djava.library.path=${data.path('instances/a/natives')}`],
    ...['-cp', classPath.join(':')],
    `-Dlog4j.configurationFile=${data.path('assets/log_configs/client-1.12.xml')}`,
    ...['-Dmine=a b', 'StandInGame'],
    ...['--username', 'Player', '--uuid', 'a01e3843-e521-3998-958a-f459800e4d11'],
    ...['--accessToken', '0', '--userType', 'legacy'],
    ...['--version', '1.21.1', '--gameDir', folder.path()],
  ]);
  assert.deepEqual(
    backend.payloads('progress').map(({ id, done, total }) => `${id} ${done}/${total}`),
    ['a 1/5', 'a 2/5', 'a 3/5', 'a 4/5', 'a 5/5', 'a 1/2', 'a 2/2'],
  );
  assert.equal(await backend.error('play', { id: 'a' }), 'This instance is already running');

  assert.deepEqual(await game.stop(), exited(false, null));
  assert.equal(isRunning(game.pid), false);
  assert.deepEqual(states(backend), ['installing', 'running', 'exited']);
});

test('an exit code or a foreign signal is a crash', async (t) => {
  const { machine, backend } = await startPlayable(t);
  writeInstance(machine, 'a');
  for (const [endIt, expected] of [
    [(game) => game.exit(0), exited(false, 0)],
    [(game) => game.exit(255), exited(true, 255)],
    [(game) => process.kill(game.pid, 'SIGKILL'), exited(true, null)],
  ]) {
    const game = await playUntilRunning(machine, backend, 'a');
    endIt(game);
    assert.deepEqual(await game.end(), expected);
  }
});

test('the time is saved before the end is told, onto the record as it is then', async (t) => {
  const { machine, backend } = await startPlayable(t);
  const { folder } = writeInstance(machine, 'a', { played_secs: 100 });
  const game = await playUntilRunning(machine, backend, 'a');
  const seen = Date.now();
  await backend.call('rename_instance', { id: 'a', name: 'Renamed' });
  await waitFor(() => Date.now() > seen + 1100, 'a second of play');
  await game.stop();

  const { name, played_secs, last_played } = folder.json('instance.json');
  const [session, ...others] = await backend.call('get_sessions');
  assert.deepEqual(
    [name, played_secs, session.id, others],
    ['Renamed', 100 + session.secs, 'a', []],
  );
  assert.ok(session.start <= seen / 1000 && last_played >= session.start + session.secs);
});

test('a signed-in player opens a world; a refused start frees the instance', async (t) => {
  const { machine, backend } = await startPlayable(t);
  const world = 'My ${classpath} world';
  writeInstance(machine, 'a').game.write(`saves/${world}/level.dat`);
  assert.match(await backend.error('play', { id: 'b' }), /^instance 'b' not found/);
  assert.equal(await backend.error('play', { id: 'a', world: 'x' }), "world 'x' not found");
  machine.data.write('accounts.json', { active: 'ms:gone' });
  await backend.error('play', { id: 'a' });
  assert.deepEqual(states(backend), []);

  const account = new Microsoft(machine).signedIn('Alex');
  const game = await playUntilRunning(machine, backend, 'a', world);
  assert.deepEqual(
    ['--username', '--uuid', '--accessToken', '--userType', '--quickPlaySingleplayer'].map(
      game.option,
    ),
    ['Alex', account.uuid, account.accessToken, 'msa', world],
  );
});

test("the user's commands and variables belong to one instance's start", async (t) => {
  const { machine, backend } = await startPlayable(t);
  const { game: folder } = writeInstance(machine, 'a', { name: 'A $(name)' });
  writeInstance(machine, 'b');
  launchSettings(machine, { pre: 'exit 3' });
  const { message } = await (await play(backend, 'a')).end();
  assert.equal(message, 'Pre-launch command failed: exit code 3');

  const tell =
    'echo "$MINE|$ORVEL_INSTANCE_ID|$ORVEL_INSTANCE_NAME|$ORVEL_MC_VERSION|$ORVEL_GAME_DIR"';
  const told = `a b|a|A $(name)|1.21.1|${folder.path()}\n`;
  launchSettings(machine, {
    env: [{ key: 'MINE', value: 'a b' }],
    pre: `${tell} > pre.txt`,
    post: `${tell} > post.txt`,
    overrideWindow: true,
    fullscreen: true,
  });
  const [a, b] = await Promise.all(['a', 'b'].map((id) => playUntilRunning(machine, backend, id)));
  assert.deepEqual(
    [a, b].map((game) => game.environment.includes('MINE=a b')),
    [true, false],
  );
  assert.equal(folder.read('pre.txt'), told);
  assert.equal(
    folder.read('options.txt'),
    'resourcePacks:["vanilla","file/OrvelMenu"]\nfullscreen:true\n',
  );
  assert.equal(folder.exists('post.txt'), false);
  await a.stop();
  await waitFor(() => folder.exists('post.txt') && folder.read('post.txt') === told);
  assert.ok(isRunning(b.pid));
});

test('an options.txt that cannot be read is left alone, and the game starts', async (t) => {
  const { machine, backend } = await startPlayable(t);
  const { game: folder } = writeInstance(machine, 'a');
  fs.mkdirSync(folder.path());
  fs.symlinkSync('options.txt', folder.path('options.txt'));
  launchSettings(machine, { overrideWindow: true });
  await playUntilRunning(machine, backend, 'a');
  assert.equal(fs.readlinkSync(folder.path('options.txt')), 'options.txt');
  await waitFor(() => backend.stderr.includes('menu theme: '));
});

test('stop leaves a preparation alone; closing ends one, but not a game', async (t) => {
  const { machine, services, backend, game: vendor } = await startPlayable(t);
  writeInstance(machine, 'a');
  const slowAsset = assetUrl(sha1('step'));
  const arrival = gate();
  services.get(slowAsset, () => arrival.then(() => 'step'));
  const starting = playUntilRunning(machine, backend, 'a');
  await waitFor(() => services.requestsTo(slowAsset).length > 0);
  assert.equal(await backend.call('stop', { id: 'a' }), null);
  arrival.open();
  const game = await starting;

  vendor.publishPlayable('1.21', { assetIndex: vendor.assetIndex('16', { never: 'never' }) });
  services.get(assetUrl(sha1('never')), () => gate());
  writeInstance(machine, 'b', { mc_version: '1.21' });
  await play(backend, 'b');
  await waitFor(() => services.requestsTo(sha1('never')).length > 0);
  await backend.close();
  assert.ok(isRunning(game.pid));
  assert.deepEqual(
    machine.data.files().filter((file) => file.endsWith('.part')),
    [],
  );
});
