import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { PAPER_API } from '../support/fakes/paper.js';
import { PURPUR_API } from '../support/fakes/purpur.js';
import { startHosting, VANILLA_JAR_URL } from '../support/hosting.js';
import { cutShort, reply } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';

const DAMAGED = 'The downloaded file is damaged (checksum does not match). Try again.';
const NEW = { name: 'Home', software: 'paper', mcVersion: '1.21.1', memoryMb: 512 };

test('each software lists its releases, newest first', async (t) => {
  const { backend, services, paper, purpur } = await startHosting(t);
  const versions = (software) => backend.call('server_versions', { software });
  paper.versions['1.21'].push('1.21.10', '1.21.9');
  purpur.versions.push(42);
  assert.deepEqual(await versions('folia'), ['1.21.10', '1.21.9', '1.21.1', '1.21', '1.20.1']);
  assert.deepEqual(await versions('purpur'), ['1.21.1', '1.21', '1.20.1']);
  for (const software of ['fabric', 'vanilla'])
    assert.deepEqual((await versions(software)).slice(0, 3), ['26.1.2', '26.1', '1.21.1']);
  assert.match(services.requests[0].headers['user-agent'], /^Orvel-Launcher.*server hosting\)$/);

  for (const [answer, error] of [
    [reply(503), /^api.purpurmc.org answered with HTTP 503$/],
    ['{} x', /^Unexpected answer from https:.*purpur: trailing characters at line 1 column 4$/],
  ]) {
    services.get(PURPUR_API, answer);
    assert.match(await backend.error('server_versions', { software: 'purpur' }), error);
  }
  services.offline = true;
  const offline = await backend.error('server_versions', { software: 'paper' });
  assert.match(offline, /^error sending request[^\n]*\nNo internet connection\?$/);
});

test('all five kinds of software install at once, each on a port of its own', async (t) => {
  const { backend, create, jar } = await startHosting(t);
  const catalogue = await backend.call('server_software');
  const servers = await Promise.all(catalogue.map(({ id }) => create({ software: id })));
  assert.deepEqual(
    servers.map(({ view }) => `${view.software} ${view.build} ${view.javaMajor}`),
    ['paper 11 21', 'purpur 2329 21', 'folia 11 21', 'fabric 0.16.10 21', 'vanilla  21'],
  );
  assert.equal(new Set(servers.map(({ view }) => view.port)).size, 5);

  for (const [index, server] of servers.entries()) {
    const { id, view, data } = server;
    assert.deepEqual(data.files(), ['server.jar', 'server.properties']);
    assert.deepEqual(data.bytes('server.jar'), jar);
    const properties = `server-port=${view.port}\nmotd=Home - hosted with Orvel\n`;
    assert.equal(data.read('server.properties'), properties);
    const label = `${catalogue[index].label} 1.21.1`;
    const done = { id, label, done: jar.length, total: jar.length };
    assert.deepEqual(server.events('progress').at(-1), done);
    assert.deepEqual(server.events('status'), [
      { id, players: [], state: 'installing' },
      { id, players: [], state: 'stopped' },
    ]);
  }
});

test('a creation that is refused or fails leaves nothing behind', async (t) => {
  const { machine, backend, services, paper, purpur, loaders, jar } = await startHosting(t);
  const refuses = async (fields, error) => {
    const text = await backend.error('server_create', { ...NEW, ...fields });
    assert.equal(text.slice(0, error.length), error);
    assert.deepEqual(machine.local.list('servers'), []);
  };
  await refuses({ name: ' ' }, 'Enter a name for the server');
  for (const name of ['é'.repeat(41), 'a\tb']) await refuses({ name }, 'The name is too long or');
  await refuses({ software: 'Paper' }, 'Unknown server software');
  for (const mcVersion of ['', '1..21', '24w14a', '../1'])
    await refuses({ mcVersion }, 'Choose a Minecraft version');
  for (const memoryMb of [511, 65537]) await refuses({ memoryMb }, 'The memory must be between');
  await refuses({ software: 'vanilla', mcVersion: '1.99' }, 'Minecraft 1.99 does not exist');
  await refuses({ software: 'vanilla', mcVersion: '1.7.10' }, 'Mojang has no server download for');

  services.get(VANILLA_JAR_URL, cutShort(jar));
  await refuses({ software: 'vanilla' }, 'error ');
  services.get(/server\.jar$|fill-data|\/download$/, 'forged');
  for (const software of ['vanilla', 'paper', 'purpur']) await refuses({ software }, DAMAGED);
  purpur.md5 = null;
  await refuses({ software: 'purpur' }, 'Purpur has no build for Minecraft 1.21.1');
  loaders.fabric.installers = [];
  await refuses({ software: 'fabric' }, 'Could not find a Fabric installer version');
  paper.builds = [{ id: 1, channel: 'ALPHA' }];
  await refuses({}, 'There is no stable paper build for Minecraft 1.21.1 yet.');
});

test('a version change reserves the server, keeps edits made meanwhile and the old jar', async (t) => {
  const { services, create, jar } = await startHosting(t);
  const server = await (await create()).prepare();
  server.data.write('server.jar', 'old');
  const held = gate();
  services.get(/paper-1\.20\.1/, () => held.then(() => jar));
  const change = server.call('change_version', { mcVersion: '1.20.1' });
  await server.reaches('installing');
  assert.equal(await server.error('start'), 'This server is busy (installing)');
  assert.equal(await server.error('delete'), 'Stop the server first');
  await server.call('update', { name: ' Renamed ', extraArgs: ' -Xss4M  -Da=b ' });
  held.open();
  const { name, extraArgs, mcVersion, javaMajor, status } = await change;
  assert.deepEqual(
    [name, extraArgs, mcVersion, javaMajor, status],
    ['Renamed', '-Xss4M  -Da=b', '1.20.1', 17, 'stopped'],
  );
  assert.equal(server.data.read('server.jar.bak'), 'old');

  services.get(`${PAPER_API}/paper/versions/1.21/builds`, {});
  assert.match(await server.error('change_version', { mcVersion: '1.21' }), /^paper has no builds/);
  await server.reaches('stopped');
  assert.match(await server.error('update', { name: 'x', extraArgs: '-a -jar' }), /^"-jar" is not/);
  const stored = server.folder.json('server.json');
  assert.deepEqual([stored.name, stored.mc_version], ['Renamed', '1.20.1']);
});

test('a copied folder is a server of its own', async (t) => {
  const { machine, backend, create } = await startHosting(t);
  const server = await create();
  fs.cpSync(server.folder.path(), machine.local.path('servers/copy'), { recursive: true });
  machine.local.write('servers/broken/server.json', '{');
  const listed = async () => (await backend.call('server_list')).map(({ id }) => id).sort();
  assert.deepEqual(await listed(), ['copy', server.id]);
  assert.match(await backend.error('server_get', { id: 'broken' }), /^server.json is damaged: /);
  for (const id of ['', 'nobody', `../servers/${server.id}`])
    assert.equal(await backend.error('server_delete', { id }), 'Unknown server');

  const eventsBefore = backend.events.length;
  await backend.call('server_update', { id: 'copy', name: 'Copy' });
  await backend.call('server_delete', { id: 'copy' });
  assert.deepEqual(machine.local.list('servers'), ['broken', server.id]);
  assert.equal((await server.call('get')).name, 'Home');
  assert.equal(backend.events.length, eventsBefore);
});

test('saving properties loses nothing that the file held', async (t) => {
  const server = await (await startHosting(t)).create();
  const latin1 = (text) => Buffer.from(text, 'latin1');
  server.data.write('server.properties', latin1('#Grüße\nlevel-name=Höhle\npvp=true\npvp:true\n'));
  assert.deepEqual(await server.call('properties'), { 'level-name': 'Höhle', pvp: 'true' });
  await server.call('set_properties', { values: { pvp: 'false', motd: 'é' } });
  const merged = latin1('#Grüße\nlevel-name=Höhle\npvp=false\npvp=false\nmotd=\\u00e9\n');
  assert.deepEqual(server.data.bytes('server.properties'), merged);

  const refused = await server.error('set_properties', { values: { a: '1', 'server-port': '80' } });
  assert.equal(refused, 'The port must be between 1024 and 65535');
  const keys = Array.from({ length: 12 }, (_, i) => `key-${i}`);
  await Promise.all(keys.map((key) => server.call('set_properties', { values: { [key]: '1' } })));
  assert.equal(Object.keys(await server.call('properties')).length, 3 + keys.length);

  // A link to itself cannot be read, but could be replaced.
  fs.rmSync(server.data.path('server.properties'));
  fs.symlinkSync('server.properties', server.data.path('server.properties'));
  assert.match(await server.error('set_properties', { values: { pvp: 'true' } }), /os error 40/);
  assert.deepEqual(await server.call('properties'), {});
});

test('only known folders of a server are opened', async (t) => {
  const { machine, create } = await startHosting(t);
  const server = await create();
  assert.equal(await server.error('open_folder', { sub: '..' }), 'Unknown folder');
  await server.call('open_folder', { sub: 'logs' });
  await waitFor(() => machine.opened[0] === server.data.path('logs'));
  assert.ok(server.data.exists('logs'));
});
