import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { dependsOn, Modrinth } from '../support/fakes/modrinth.js';
import { startHosting } from '../support/hosting.js';
import { reply } from '../support/services.js';

async function startPaper(t) {
  const hosting = await startHosting(t);
  const modrinth = new Modrinth(hosting.services);
  const server = await hosting.create();
  return {
    ...hosting,
    modrinth,
    server,
    publish: (id, number, fields) =>
      modrinth.addVersion(id, number, { loaders: ['spigot'], ...fields }),
    install: (projectId, anyVersion) => server.call('content_install', { projectId, anyVersion }),
  };
}

test('the search asks for what suits the software', async (t) => {
  const { services, create, server, publish } = await startPaper(t);
  publish('maps');
  publish('dated', '1.0', { game_versions: ['1.8'] });
  const search = (target, args) => target.call('content_search', { query: '', offset: 0, ...args });
  assert.deepEqual(await search(server, { query: ' about m ' }), {
    hits: [
      {
        author: 'someone',
        description: 'All about maps.',
        downloads: 0,
        icon_url: null,
        project_id: 'maps',
        slug: 'maps',
        title: 'Maps',
      },
    ],
    total_hits: 1,
  });
  assert.match(services.requests.at(-1).url, /\?query=about%20m&.*&index=relevance$/);
  assert.equal((await search(server)).total_hits, 1);
  assert.equal((await search(server, { anyVersion: true })).total_hits, 2);

  await search(await create({ software: 'fabric' }), { offset: 20000 });
  const { facets, offset, index } = services.requests.at(-1).query;
  assert.deepEqual([offset, index], ['9900', 'downloads']);
  assert.deepEqual(JSON.parse(facets), [
    ['project_type:mod'],
    ['categories:fabric'],
    ['versions:1.21.1'],
    ['server_side:required', 'server_side:optional', 'server_side:unknown'],
  ]);
  const vanilla = await create({ software: 'vanilla' });
  await assert.rejects(search(vanilla), /Create a Paper or Fabric server instead/);
  assert.deepEqual(await vanilla.call('content_list'), []);
});

test('a plugin brings its requirements, is updated in place and is removed', async (t) => {
  const { server, publish, install } = await startPaper(t);
  publish('core', '1.0', { dependencies: [dependsOn('maps')], game_versions: ['1.8'] });
  const dependencies = [dependsOn('core'), dependsOn('extra', 'optional'), dependsOn('../x')];
  publish('maps', '1.0', { dependencies });
  publish('maps', '2.0', { dependencies, version_type: 'beta' });
  await assert.rejects(install('maps'), {
    message: 'A required project (core) has no version for Paper 1.21.1',
  });
  const summary = (rows) => rows.map((row) => `${row.file} ${row.dependency} ${row.exact}`);
  const installed = await install('maps', true);
  assert.deepEqual(summary(installed), ['maps-1.0.jar false true', 'core-1.0.jar true false']);

  publish('maps', '2.1', { dependencies });
  const update = { project_id: 'maps', title: 'Maps', version_number: '2.1' };
  assert.deepEqual(await server.call('content_updates'), [update]);
  assert.deepEqual(summary(await install('maps')), ['maps-2.1.jar false true']);
  assert.deepEqual(server.data.list('plugins'), ['core-1.0.jar', 'maps-2.1.jar']);

  for (const name of ['Foo.JAR', 'b.jar.jar', 'c.jar.disabled'])
    server.data.write(`plugins/${name}`);
  const listed = async () =>
    (await server.call('content_list')).map(({ title, manual }) => title + (manual ? '*' : ''));
  assert.deepEqual(await listed(), ['b*', 'Core', 'Foo.JAR*', 'Maps']);
  assert.equal(await server.error('content_remove', { file: '../server.jar' }), 'Unknown file');
  await server.call('content_remove', { file: 'maps-2.1.jar' });
  fs.rmSync(server.data.path('plugins/core-1.0.jar'));
  assert.match(await server.error('content_remove', { file: 'core-1.0.jar' }), /os error 2/);
  assert.deepEqual(await listed(), ['b*', 'Foo.JAR*']);
  assert.equal(server.folder.json('content.json').length, 1);

  await (await server.prepare()).run();
  assert.match(await server.error('content_remove', { file: 'Foo.JAR' }), /its files are in use$/);
});

test('files that cannot be trusted and endless requirements are refused', async (t) => {
  const { server, publish, install } = await startPaper(t);
  for (const [change, error] of [
    [{ filename: '../evil.jar' }, '"../evil.jar" is not a plugin or mod file (.jar)'],
    [{ url: 'https://cdn.modrinth.com.evil.example/a.jar' }, 'The download address is not from'],
    [{ hashes: { sha1: '00' } }, 'The downloaded file is damaged'],
  ]) {
    Object.assign(publish('evil').files[0], change);
    await assert.rejects(install('evil'), ({ message }) => message.startsWith(error));
    assert.deepEqual(server.data.files(), ['server.jar', 'server.properties']);
  }
  await assert.rejects(install('a.b'), { message: 'Unknown project' });

  for (let i = 0; i < 26; i++) publish(`p${i}`, '1', { dependencies: [dependsOn(`p${i + 1}`)] });
  await assert.rejects(install('p0'), { message: 'This project needs too many other projects' });
  assert.equal(server.folder.json('content.json').length, 25);
});

test('a damaged list is set aside, and an update check that wholly failed says so', async (t) => {
  const { services, server, publish, install } = await startPaper(t);
  server.folder.write('content.json', '[{"cut');
  for (const id of ['one', 'two']) publish(id);
  await Promise.all([install('one'), install('two')]);
  assert.equal(server.folder.json('content.json').length, 2);
  const aside = server.folder.list().filter((name) => /^content.json.corrupt-\d+$/.test(name));
  assert.deepEqual(
    aside.map((name) => server.folder.read(name)),
    ['[{"cut'],
  );

  services.get(/one\/version$/, reply(500));
  assert.deepEqual(await server.call('content_updates'), []);
  services.get(/two\/version$/, reply(500));
  assert.equal(await server.error('content_updates'), 'api.modrinth.com answered with HTTP 500');
});
