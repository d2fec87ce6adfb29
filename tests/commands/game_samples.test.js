import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { javaScript } from '../support/fakes/adoptium.js';
import { installerJar } from '../support/fakes/loaders.js';
import { writeInstance } from '../support/instances.js';
import { Folder, needsSamples, samplesDir } from '../support/machine.js';
import { play, startPlayable } from '../support/play.js';
import { sha1 } from '../support/services.js';
import { zip } from '../support/zip.js';

const samples = new Folder(samplesDir);
const ANY_FILE = zip({ 'libstand-in.so': '' });

/** A real document, but with the digest of what the fake hosts serve for every file. */
const readSample = (name) =>
  JSON.parse(samples.read(name), (key, value) => (key === 'sha1' ? sha1(ANY_FILE) : value));

const PROFILES = [
  ['1.21.4', 'fabric', '0.16.10', 'fabric/profile-0.16.10-1.21.4.json'],
  ['1.7.10', 'forge', '10.13.4.1614', 'forge/install_profile-1.7.10-10.13.4.1614.json'],
  ['1.12.2', 'forge', '14.23.5.2860', 'forge/1.12.2-forge-14.23.5.2860.json'],
  ['1.20.1', 'forge', '47.4.10', 'forge/1.20.1-forge-47.4.10.json'],
  ['1.21.1', 'forge', '52.1.0', 'forge/1.21.1-forge-52.1.0.json'],
  ['1.21.1', 'neoforge', '21.1.200', 'neoforge/neoforge-21.1.200.json'],
];

function offerProfile(services, loader, document) {
  if (loader === 'fabric') return services.get(/\/profile\/json$/, document);
  const jar = document.install
    ? zip({ 'install_profile.json': JSON.stringify(document), [document.install.filePath]: '' })
    : installerJar(document);
  services.get(/-installer\.jar(\.sha1)?$/, ({ match }) => (match[1] ? sha1(jar) : jar));
}

function checkCommandLine(args, mainClass, root) {
  assert.doesNotMatch(args.join(' '), /\$\{|natives-(windows|macos|osx)|-Xss|--demo|--quickPlay/);
  assert.ok(args.indexOf('-cp') < args.indexOf(mainClass));
  assert.ok(args.indexOf(mainClass) < args.indexOf('--username'));
  const classPath = args[args.indexOf('-cp') + 1].split(':');
  assert.deepEqual(classPath, [...new Set(classPath)]);
  assert.ok(classPath.some((file) => file.includes('lwjgl')));
  // The game itself makes the folders that the newest versions name inside the natives folder.
  const paths = args
    .flatMap((arg) => arg.replace(/(\/natives)\/\w+$/, '$1').split(/[=:]/))
    .filter((piece) => piece.startsWith(root));
  assert.deepEqual(
    paths.filter((file) => !fs.existsSync(file)),
    [],
  );
}

test('real versions and profiles give complete command lines', needsSamples, async (t) => {
  const { machine, services, backend, game } = await startPlayable(t);
  const recordGame = `case "$1" in -Xms*) printf '%s\\n' "$@" > arguments.txt; exit; esac`;
  machine.data.write('settings.json', {
    java_path: machine.standIn('java', recordGame + javaScript(25)),
  });
  services.get(/\.(jar|xml)$/, ANY_FILE);
  const versions = samples.list('game/versions').map((name) => readSample(`game/versions/${name}`));
  for (const version of versions) game.publish({ ...version, assetIndex: game.assetIndex('17') });

  async function check(mainClass, fields) {
    const instance = writeInstance(machine, 'a', fields);
    assert.equal((await (await play(backend, 'a')).end()).message, null);
    const args = instance.game.read('arguments.txt').split('\n');
    checkCommandLine(args, mainClass, machine.home.path());
    const hasNativesJars = /^1\.(7|12|16)\./.test(fields.mc_version);
    assert.equal(instance.folder.exists('natives/libstand-in.so'), hasNativesJars);
  }
  for (const { id, mainClass } of versions)
    await t.test(id, () => check(mainClass, { mc_version: id }));
  for (const [mc_version, loader, loader_version, name] of PROFILES) {
    const document = readSample(name);
    offerProfile(services, loader, document);
    const { mainClass } = document.versionInfo ?? document;
    await t.test(name, () => check(mainClass, { mc_version, loader, loader_version }));
  }
});
