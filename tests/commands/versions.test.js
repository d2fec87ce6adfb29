import assert from 'node:assert/strict';
import { test } from 'node:test';

import { FakeGame, MANIFEST_URL, RELEASES, SNAPSHOT } from '../support/fakes/game.js';
import { FakeLoaders, FORGE_FILES } from '../support/fakes/loaders.js';
import { writeInstance } from '../support/instances.js';
import { start } from '../support/machine.js';
import { reply } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';

async function startOnline(t) {
  const rig = await start(t);
  new FakeGame(rig.services);
  return { ...rig, loaders: new FakeLoaders(rig.services) };
}

test('each loader offers the releases that it supports', async (t) => {
  const { backend } = await startOnline(t);
  for (const [loader, releases] of [
    ['vanilla', RELEASES],
    ['fabric', ['26.1.2', '26.1', '1.21.1', '1.21', '1.20.1']],
    ['quilt', ['1.21.1', '1.20.1']],
    ['forge', ['1.21.1', '1.20.1', '1.7.10']],
    ['neoforge', ['26.1.2', '26.1', '1.21.1', '1.21']],
  ]) {
    assert.deepEqual(await backend.call('release_versions', { loader }), releases, loader);
  }
  const create = { name: 'a', mcVersion: '1.7.10' };
  assert.equal(
    await backend.error('create_instance', { ...create, loader: 'neoforge' }),
    'NeoForge does not support Minecraft 1.7.10',
  );
  assert.equal(
    (await backend.call('create_instance', { ...create, loader: 'forge' })).loader,
    'forge',
  );
});

test('loader versions come newest first, with test builds last', async (t) => {
  const { backend, services } = await startOnline(t);
  for (const [loader, mcVersion, versions] of [
    ['vanilla', '1.21.1', []],
    ['fabric', '1.21.1', ['0.16.10', '0.17.0', '0.15.0']],
    ['fabric', '../game', []],
    ['quilt', '1.21.1', ['0.29.2', '0.29.1', '0.30.0-beta.1']],
    ['forge', '1.20.1', ['47.4.12', '47.4.10', '47.0.1']],
    ['forge', '1.7.10', ['10.13.4.1614-1.7.10']],
    ['forge', '1.21', []],
    ['neoforge', '1.21.1', ['21.1.200', '21.1.1', '21.1.201-beta']],
    ['neoforge', '1.21', ['21.0.5']],
    ['neoforge', '26.1', ['26.1.0.0-alpha.1+snapshot-1']],
    ['neoforge', '26.1.2', ['26.1.2.7-beta']],
  ]) {
    assert.deepEqual(
      await backend.call('loader_versions', { loader, mcVersion }),
      versions,
      `${loader} ${mcVersion}`,
    );
  }
  services.get(`${FORGE_FILES}/maven-metadata.json`, reply(503));
  assert.match(
    await backend.error('loader_versions', { loader: 'forge', mcVersion: '1.21' }),
    /503/,
  );
});

test('the last manifest that read serves when the service does not', async (t) => {
  const { machine, backend, services } = await startOnline(t);
  const vanilla = { loader: 'vanilla' };
  machine.data.write('version_manifest.json', '{');
  services.offline = true;
  assert.match(await backend.error('release_versions', vanilla), /\nNo internet connection\?$/);
  services.offline = false;
  await backend.call('release_versions', vanilla);

  for (const answer of [reply(500), '<html>']) {
    services.get(MANIFEST_URL, answer);
    assert.deepEqual(await backend.call('release_versions', vanilla), RELEASES);
  }
  services.offline = true;
  assert.deepEqual(await backend.call('release_versions', vanilla), RELEASES);
  assert.match(await backend.error('release_versions', { loader: 'fabric' }), /No internet/);
});

test('a byte of the answer that is not UTF-8 reads U+FFFD, and only the kept file must be UTF-8', async (t) => {
  const { machine, backend, services } = await startOnline(t);
  const vanilla = { loader: 'vanilla' };
  const version = { id: '1.\xff', type: 'release', url: 'u', sha1: 's' };
  const answer = Buffer.from(
    JSON.stringify({ latest: { release: '', snapshot: '' }, versions: [version] }),
    'latin1',
  );
  services.get(MANIFEST_URL, answer);
  assert.deepEqual(await backend.call('release_versions', vanilla), ['1.\ufffd']);
  services.offline = true;
  assert.deepEqual(await backend.call('release_versions', vanilla), ['1.\ufffd']);
  machine.data.write('version_manifest.json', answer);
  assert.match(await backend.error('release_versions', vanilla), /No internet/);
});

test('changing the installation sets three fields, or none when it is refused', async (t) => {
  const { machine, backend } = await startOnline(t);
  const { id, record, folder } = writeInstance(machine, 'pack', { played_secs: 5 });
  for (const [mcVersion, error] of [
    ['1.99', 'unknown Minecraft version 1.99'],
    ['1.21', 'Quilt does not support Minecraft 1.21'],
  ]) {
    assert.equal(
      await backend.error('change_installation', { id, mcVersion, loader: 'quilt' }),
      error,
    );
  }
  assert.deepEqual(folder.json('instance.json'), record);

  for (const [mcVersion, loader, loaderVersion, stored] of [
    ['1.20.1', 'fabric', '0.1', '0.1'],
    ['1.20.1', 'forge', undefined, null],
    [SNAPSHOT, 'vanilla', '0.1', null],
  ]) {
    const changed = await backend.call('change_installation', {
      id,
      mcVersion,
      loader,
      loaderVersion,
    });
    assert.deepEqual(changed, { ...record, mc_version: mcVersion, loader, loader_version: stored });
    assert.deepEqual(folder.json('instance.json'), changed);
  }
});

test('a slow change keeps a rename made meanwhile, and a duplicate waits its turn', async (t) => {
  const { machine, backend, services, loaders } = await startOnline(t);
  const { id } = writeInstance(machine, 'pack');
  const answer = gate();
  services.get(`${FORGE_FILES}/maven-metadata.json`, () => answer.then(() => loaders.forge.builds));
  const change = backend.call('change_installation', { id, mcVersion: '1.20.1', loader: 'forge' });
  await waitFor(() => services.requestsTo(FORGE_FILES).length > 0);
  const duplicate = backend.call('duplicate_instance', { id });
  await backend.call('rename_instance', { id, name: 'Renamed' });
  answer.open();
  assert.equal((await change).name, 'Renamed');
  assert.equal((await duplicate).loader, 'forge');
});
