import assert from 'node:assert/strict';
import { once } from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import { test } from 'node:test';

import { javaScript } from '../support/fakes/adoptium.js';
import { startHosting } from '../support/hosting.js';
import { isRunning } from '../support/machine.js';
import { gate, waitFor } from '../support/wait.js';

const ready = async (create, fields) => (await create(fields)).prepare();

test('a run goes from the checks through the console to a clean stop, and starts again', async (t) => {
  const server = await (await startHosting(t)).create({ memoryMb: 1536 });
  assert.equal(await server.error('start'), 'Accept the Minecraft EULA first');
  await server.prepare();
  for (const command of ['stop', 'kill', 'command'])
    assert.equal(await server.error(command, { line: 'a' }), 'The server is not running');
  await server.call('update', { extraArgs: '-Da=1  -Db=2' });
  await server.run();
  await server.logs(/ -Xms1024M -Xmx1536M -Dfile.encoding=UTF-8 -Da=1 -Db=2$/);
  assert.match(await server.error('start'), new RegExp(`^Port ${server.port} is already used`));
  for (const line of [' / ', 'a\nstop'])
    assert.equal(await server.error('command', { line }), 'Enter one command');
  await server.type(' //say Grüße ');
  await server.logs(/^> say Grüße$/);
  await server.logs(/\[Server\] Grüße$/);

  // A connection that the server closed lingers on its port.
  const player = net.connect(server.port, '127.0.0.1').resume();
  await Promise.all([server.type('kick'), once(player, 'close')]);
  await server.call('stop');
  const end = { id: server.id, state: 'stopped', players: [], code: 0, crashed: false };
  assert.deepEqual(await server.reaches('stopped'), end);
  const states = server.events('status').map(({ state }) => state);
  assert.deepEqual(states.slice(2), ['preparing', 'starting', 'running', 'stopping', 'stopped']);
  const lines = await server.call('console');
  assert.equal(lines[0], '[Orvel] Starting paper 1.21.1 with java');
  assert.equal(lines.at(-1), '[Orvel] The server stopped (exit code 0).');
  assert.ok((await server.call('get')).lastStarted > 0);

  await server.run();
  assert.equal((await server.call('console')).length, 4);
  await server.type('exit 3');
  assert.deepEqual(await server.reaches('stopped'), { ...end, code: 3, crashed: true });
  fs.rmSync(server.data.path('server.jar'));
  assert.match(await server.error('start'), /^server.jar is missing/);
});

test('output is cleaned and bounded, and only real joins count', async (t) => {
  const server = await (await ready((await startHosting(t)).create)).run();
  const messages = ['Bo joined', 'A joined', 'Bo joined', 'Cy joined', 'Bo left'];
  const chat = ['<A> Eve joined', '<A> ]: Eve joined', '[Server] Eve joined', '<A> Cy left'];
  for (const message of [...messages, ...chat])
    await server.print(`\x1b[33;1m[10:06:47 INFO]: ${message} the game\x1b[m\r\n`);
  await server.print(Buffer.from(' \x1b[0m\n a\xffb\x1b[3\n', 'latin1'));
  await server.logs(/^ a\ufffdb$/);
  assert.deepEqual((await server.call('get')).players, ['A', 'Cy']);
  assert.deepEqual(server.events('status').at(-1).players, ['A', 'Cy']);
  await server.type('complain on stderr');
  await server.logs(/^on stderr$/);

  await server.print('x'.repeat(300_000));
  await server.logs(/^x+$/);
  await server.type('flood 2500');
  await server.print('unfinished');
  await server.call('stop');
  await server.reaches('stopped');
  const lines = await server.call('console');
  const sent = server.events('log').map(({ line }) => line);
  assert.deepEqual(lines, sent.slice(-2000));
  assert.match(lines.at(-2), /^unfinished.*Stopping the server$/);
});

test('a kill ends the whole group, and what a server leaves behind holds nothing up', async (t) => {
  const server = await (await ready((await startHosting(t)).create)).run();
  await server.type('spawn 300');
  const [, child] = await server.logs(/Spawned (\d+)/);
  await server.type('hang');
  await server.call('stop');
  await server.call('stop');
  await server.logs(/Stopping the server/);
  await server.call('kill');
  const { code, crashed } = await server.reaches('stopped');
  assert.deepEqual([code, crashed], [null, false]);
  await server.logs(/exit code \?/);
  await waitFor(() => !isRunning(child));

  await server.run();
  await server.type('spawn 300');
  const [, orphan] = await server.logs(new RegExp(`Spawned (?!${child}$)(\\d+)`));
  t.after(() => process.kill(Number(orphan)));
  await server.call('stop');
  await server.reaches('stopped');
});

test('two servers share one Java download, and closing the launcher saves both', async (t) => {
  const { machine, backend, services, create, game, adoptium } = await startHosting(t);
  game.publish({ id: '1.21.1', javaVersion: { majorVersion: 77 } });
  const { link, archive } = adoptium.release(77);
  const servers = [await ready(create), await ready(create)];

  services.get(link, 'forged');
  await servers[0].call('start');
  const { error, message } = await servers[0].reaches('stopped');
  assert.ok(error);
  assert.match(message, /^The downloaded file is damaged/);
  assert.equal((await servers[0].call('console')).at(-1), `[Orvel] ${message}`);
  assert.deepEqual(machine.local.files('runtimes'), []);

  const held = gate();
  services.get(link, () => held.then(() => archive));
  for (const server of servers) await server.call('start');
  assert.equal(await servers[0].error('start'), 'This server is busy (preparing)');
  await servers[0].call('update', { name: 'Edited while Java downloads' });
  held.open();
  for (const server of servers) await server.reaches('running');
  assert.equal(services.requestsTo(link).length, 2);
  await backend.waitForEvent('server-progress', ({ label }) => label === 'Java 77');

  // Closing asks again a server that is stopping already.
  await servers[1].type('ignore 1');
  await servers[1].call('stop');
  await backend.close();
  for (const server of servers) {
    assert.equal(server.data.read('world/level.dat'), 'saved');
    assert.ok(!isRunning(server.pid));
  }
  assert.equal(servers[0].folder.json('server.json').name, 'Edited while Java downloads');
});

test('a chosen Java that does not fit ends the start', async (t) => {
  const { machine, create } = await startHosting(t);
  const server = await ready(create);
  await server.call('update', { javaPath: machine.standIn('old-java', javaScript(11)) });
  await server.call('start');
  assert.equal(
    (await server.reaches('stopped')).message,
    'The Java you chose is version 11, but Minecraft 1.21.1 needs Java 21 or newer',
  );
});
