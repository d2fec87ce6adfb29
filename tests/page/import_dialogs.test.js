import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  addCurseForgeInstance,
  addModrinthProfile,
  addMultiMcInstance,
  addOfficialProfile,
  launcherFolders,
} from '../support/fakes/launchers.js';
import { Modrinth, mrpack, packFile } from '../support/fakes/modrinth.js';
import { Machine } from '../support/machine.js';
import { openLauncher } from '../support/page.js';
import { gate } from '../support/wait.js';

async function openLibrary(t, settings = {}) {
  const machine = await Machine.start(t);
  return openLauncher(machine, { settings: { home: { startTab: 'instances' }, ...settings } });
}

async function chooseImport(page, card) {
  await page.click('#importPack');
  await page.click(`#impChoice >> text=${card}`);
}

test('a modpack file is imported with progress, and one import runs at a time', async (t) => {
  const launcher = await openLibrary(t);
  const { page, machine } = launcher;
  const modrinth = new Modrinth(machine.services);
  const files = ['quick', 'slow'].map((id) =>
    packFile(modrinth.addVersion(id, '1', { content: id })),
  );
  const slow = gate();
  machine.services.get(files[1].downloads[0], () => slow);
  launcher.dialogAnswers.push(
    machine.home.write('broken.mrpack', 'no archive'),
    machine.home.write('sky.mrpack', mrpack({ name: 'Sky', files })),
  );

  await chooseImport(page, 'From a .mrpack file');
  await page.waitForSelector('#status.error');
  await chooseImport(page, 'From a .mrpack file');
  await launcher.expectStatus('Downloading modpack files 1 / 2');
  assert.ok(await page.isVisible('#bar'));
  assert.ok(await page.isDisabled('#browsePacks'));
  await launcher.call('core/importing.js', 'installModpackFrom', { project_id: 'a', title: 'A' });
  assert.deepEqual(launcher.callsTo('install_modpack'), []);

  slow.open('slow');
  await launcher.expectStatus('Created "Sky"');
  await launcher.expectTexts('#grid h3', ['Sky']);
  assert.ok(await page.isHidden('#bar'));
});

test('modpacks are browsed in a dialog in the classic layout, and else on Discover', async (t) => {
  const launcher = await openLibrary(t, { instancePage: { layout: 'classic' } });
  const { page, machine } = launcher;
  const modrinth = new Modrinth(machine.services);
  for (const id of ['sky', 'sea']) modrinth.addPackVersion(id, '1.0');
  machine.services.offline = true;
  await page.click('#browsePacks');
  await page.waitForSelector('#packResults .note:has-text("No internet connection?")');
  machine.services.offline = false;
  await page.fill('#packSearch', ' ');
  await launcher.expectTexts('#packResults .t', ['Sky', 'Sea']);
  await page.fill('#packSearch', 'land');
  await launcher.expectTexts('#packResults', ['No modpacks found.']);
  await page.fill('#packSearch', 'sea');
  await page.click('#packResults .item:has-text("Sea") .primary');
  await launcher.expectTexts('#grid h3', ['Sea']);

  await launcher.call('core/settings.js', 'setCfg', 'instancePage.layout', 'modern');
  await page.click('#browsePacks');
  await page.click('#dResults .item:has-text("Sky") .primary');
  await launcher.expectStatus('Created "Sky"');
});

test('an instance of each kind of launcher is imported, and its source left alone', async (t) => {
  const launcher = await openLibrary(t);
  const { page, machine } = launcher;
  const folders = launcherFolders(machine);
  const cases = [
    ['Alpha', addModrinthProfile, folders.modrinth, 'fabric'],
    ['Beta', addMultiMcInstance, folders.prism, 'neoforge'],
    ['Gamma', addCurseForgeInstance, folders.curseforge, 'forge'],
    ['Omega', addOfficialProfile, folders.official, 'quilt'],
  ];
  // It comes first and shares its game folder with the profile that is imported.
  addOfficialProfile(folders.official, { name: 'Latest', version: '1.21.4' });
  for (const [name, add, root, loader] of cases) {
    const files = { 'mods/a.jar': name };
    add(root, { name, version: '1.20.1', loader, loaderVersion: '4.2', files });
  }
  const sources = () =>
    Object.values(folders).flatMap((root) => root.files().map((file) => [file, root.bytes(file)]));
  const before = sources();

  for (const [name, , , loader] of cases) {
    await chooseImport(page, 'From another launcher');
    await launcher.expectTexts('#impList h4', [
      'Modrinth App (1)',
      'Prism Launcher (1)',
      'CurseForge (1)',
      'Minecraft Launcher (2)',
    ]);
    await page.click(`#impList .item:has-text("${name}") .primary`);
    const id = await page.getAttribute(`#grid .card:has-text("${name}")`, 'data-id');
    const folder = machine.data.folder(`instances/${id}`);
    const record = folder.json('instance.json');
    assert.deepEqual([record.mc_version, record.loader], ['1.20.1', loader]);
    assert.equal(folder.read('game/mods/a.jar'), name);
  }
  assert.deepEqual(sources(), before);
});

test('a launcher that is not found is explained, and its folder can be chosen', async (t) => {
  const launcher = await openLibrary(t);
  const { page, machine } = launcher;
  const portable = machine.home.folder('portable');
  const instance = { name: 'Hidden', version: '1.20.1', loader: 'fabric', loaderVersion: '0.16.9' };
  addMultiMcInstance(portable, instance);
  await chooseImport(page, 'From another launcher');
  await page.waitForSelector('#impList >> text=No other launcher with instances was found.');
  await page.click('text=Why is a launcher missing?');
  await page.waitForSelector('#impList .note:has-text("Modrinth App: ")');

  launcher.dialogAnswers.push(machine.tmp.path(), portable.path());
  await page.click('text=Choose a launcher folder…');
  await page.waitForSelector('text=No supported launcher data found in this folder.');
  await page.click('text=Choose a launcher folder…');
  await launcher.expectTexts('#impList .d', ['1.20.1 · Fabric 0.16.9']);

  await page.click('#impBack');
  await page.click('#impLauncher');
  await page.click('#impList .primary');
  await launcher.expectTexts('#grid h3', ['Hidden']);
});
