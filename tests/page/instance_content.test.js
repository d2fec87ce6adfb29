import assert from 'node:assert/strict';
import { test } from 'node:test';

import { dependsOn } from '../support/fakes/modrinth.js';
import { holdAnswer, openInstance, startWithInstances } from '../support/instance-page.js';
import { writeInstance } from '../support/instances.js';
import { eventually } from '../support/page.js';
import { reply } from '../support/services.js';

/** What differs between the layouts, for the tests that both must pass. */
const LAYOUTS = {
  modern: {
    rows: '#mRows .m-row',
    empty: '#mRows .m-empty',
    filter: '#mSearch',
    versions: 'Switch version',
    dependency: 'Dependency',
    results: '#addResults',
    world: '#addWorld',
    openSearch: (page) => page.click('#mAdd'),
    kind: (kind) => `#addKinds [data-kind="${kind}"]`,
    note: '#addResults .note',
  },
  classic: {
    rows: '#installedList .item',
    empty: '#installedList .note',
    filter: '#installedSearch',
    versions: 'Choose version',
    dependency: 'dependency',
    results: '#modResults',
    world: '#worldSelect',
    openSearch: () => {},
    kind: (kind) => `[data-sub="${kind}"]`,
    note: '#kindNote',
  },
};

for (const [layout, ui] of Object.entries(LAYOUTS)) {
  const row = (name) => `${ui.rows}:has(.t:text-is("${name}"))`;
  const install = (name) => `${ui.results} .item:has(.t:text-is("${name}")) .install`;

  test(`${layout}: disable, update, change the version of and remove content`, async (t) => {
    const { launcher, page, machine, modrinth, main, installMods } = await startWithInstances(t, {
      layout,
    });
    await installMods('boats', 'maps');
    modrinth.addVersion('maps', '2.0');
    main.game.write('mods/by-hand.jar.disabled');
    await openInstance(launcher, 'main');
    await launcher.expectTexts(`${ui.rows} .t`, ['Boats', 'by-hand', 'Maps']);
    await page.fill(ui.filter, ' MAPS-1 ');
    await launcher.expectTexts(`${ui.rows} .t`, ['Maps']);
    await page.fill(ui.filter, 'nothing like it');
    await launcher.expectTexts(ui.empty, ['No matches.']);
    await page.fill(ui.filter, '');

    await page.waitForSelector(`${row('Maps')} [title="Update to 2.0"]`);
    await page.press(`${row('Maps')} [title="Disable"] input`, 'Space');
    await page.waitForSelector(`${row('Maps')}.off [title="Enable"] :focus`);
    await page.click(`${row('Maps')}.off [title="Update to 2.0"]`);
    await launcher.expectStatus('Updated Maps to 2.0');
    await launcher.settled();
    assert.ok(main.game.exists('mods/maps-2.0.jar.disabled'));

    const versionsButton = `${row('Maps')}:has-text("maps-2.0") [title="${ui.versions}"]`;
    machine.services.offline = true;
    await page.click(versionsButton);
    await page.waitForSelector('#versionList .note:has-text("No internet connection?")');
    machine.services.offline = false;
    await page.click('#versionDialog [data-close]');
    await page.click(versionsButton);
    await launcher.expectTexts('#versionList button', ['Current', 'Install']);
    await launcher.expectTexts('#versionList .d', ['release · 2025-01-03', 'release · 2025-01-02']);
    await page.click('#versionList button:enabled');
    await launcher.expectStatus('Maps is now 1.0');

    // A switch must not claim what has failed.
    main.game.write('mods/by-hand.jar/in-the-way');
    await page.click(`${row('by-hand')}.off [title="Enable"]`);
    await page.waitForSelector('#status.error');
    await page.waitForSelector(`${row('by-hand')}.off .switch input:enabled:not(:checked)`);

    await page.click(`${row('Boats')} [title="Remove"]`);
    await launcher.confirm();
    await page.waitForSelector(row('Boats'), { state: 'detached' });
    assert.deepEqual(main.game.list('mods'), [
      'by-hand.jar',
      'by-hand.jar.disabled',
      'maps-1.0.jar.disabled',
    ]);
  });

  test(`${layout}: queued installs keep their kind and world, and the network may fail`, async (t) => {
    const { launcher, page, machine, modrinth, main } = await startWithInstances(t, { layout });
    modrinth.addVersion('library');
    modrinth.addVersion('boats', '1.0', { dependencies: [dependsOn('library')] });
    modrinth.addVersion('maps');
    modrinth.addProject('caves', { project_type: 'datapack' });
    modrinth.addVersion('caves');
    writeInstance(machine, 'plain');
    await openInstance(launcher, 'plain');
    await ui.openSearch(page);
    await page.waitForSelector(`${ui.note}:has-text("Mods need a mod loader.")`);
    await page.click(ui.kind('datapack'));
    await page.waitForSelector(`${ui.note}:has-text("No worlds yet.")`);
    await page.keyboard.press('Escape');

    main.game.writeAll({ 'saves/First/level.dat': '', 'saves/Second/level.dat': '' });
    machine.services.offline = true;
    await openInstance(launcher, 'main');
    await ui.openSearch(page);
    await page.waitForSelector(`${ui.results} .note:has-text("No internet connection?")`);
    machine.services.offline = false;
    await page.click(`${ui.results} >> text=Try again`);

    const firstInstall = holdAnswer(launcher, 'install_mod');
    await page.click(install('Boats'));
    await page.click(install('Maps'));
    await launcher.expectTexts(`${ui.results} .install`, ['Install', 'Installing…', 'Queued']);
    await page.click(ui.kind('datapack'));
    await page.selectOption(ui.world, 'Second');
    await page.click(install('Caves'));
    await page.click(ui.kind('mod'));
    assert.equal(launcher.callsTo('install_mod').length, 1);
    firstInstall.open();

    await launcher.expectStatus('Installed Caves');
    await launcher.expectTexts(`${ui.results} .install`, ['Installed', 'Installed', 'Installed']);
    await launcher.expectTexts(`${ui.rows} .t`, ['Boats', 'Library', 'Maps']);
    await launcher.expectTexts(`${row('Library')} .grow .d`, [ui.dependency]);
    assert.deepEqual(main.game.list('saves/Second/datapacks'), ['caves-1.0.zip']);
  });
}

test('"Update all" goes on after a failure, and both layouts end by telling of it', async (t) => {
  const { launcher, page, machine, modrinth, main, installMods } = await startWithInstances(t);
  const projects = ['boats', 'maps', 'trees'];
  await installMods(...projects);
  const [broken] = projects.map((project) => modrinth.addVersion(project, '2.0'));
  machine.services.get(broken.files[0].url, reply(404));
  await openInstance(launcher, 'main');
  await page.click('#mUpdateAll:text("Update all (3)")');
  await page.waitForSelector('#mUpdateAll:text("Update all (1)")');
  await launcher.expectStatus(/^Boats: .*404/);
  assert.deepEqual(main.game.list('mods'), ['boats-1.0.jar', 'maps-2.0.jar', 'trees-2.0.jar']);

  modrinth.addVersion('trees', '3.0');
  await launcher.call('core/settings.js', 'setCfg', 'instancePage.layout', 'classic');
  await openInstance(launcher, 'main');
  await page.click('#updateAll:text("Update all (2)")');
  await launcher.expectStatus('Updated 1 of 2');
});

test('bulk actions reach the selected files of the instance they were asked for', async (t) => {
  const { launcher, page, main, other } = await startWithInstances(t, {
    contentColumns: ['type', 'constructor', 'version', 'file'],
  });
  const many = Array.from({ length: 70 }, (_, index) => `mods/mod-${100 + index}.jar`);
  const files = [...many, 'resourcepacks/a.zip', 'saves/W/datapacks/d.zip', 'saves/W/level.dat'];
  for (const { game } of [main, other]) for (const file of files) game.write(file);
  await openInstance(launcher, 'main');
  await launcher.expectTexts('.m-row:first-child .m-col', ['Resource pack', '–', 'a.zip']);

  await page.fill('#mSearch', 'mod-10');
  await page.check('#mSelAll');
  await page.fill('#mSearch', '');
  await launcher.expectTexts('#mBulkText', ['10 selected']);
  await page.click('[data-bulk="disable"]');
  const disabled = many.slice(0, 10).map((file) => file.slice('mods/'.length, -'.jar'.length));
  await launcher.expectTexts('.m-row.off .t', disabled);
  assert.equal(await page.isVisible('#mBulk'), false);

  // Rows far down are drawn only on the way there, and know that they are selected.
  await page.check('#mSelAll');
  await launcher.expectTexts('#mBulkText', ['71 selected']);
  await page.locator('#tab-mdetail').evaluate((tab) => (tab.scrollTop = tab.scrollHeight));
  await page.click('.m-row:last-child:has-text("mod-169") .m-select:checked');
  await launcher.expectTexts('#mBulkText', ['70 selected']);

  await page.click('[data-filter="datapack"]');
  await launcher.expectTexts('.m-row .t', ['d']);
  await page.check('#mSelAll');
  await page.click('[data-bulk="remove"]');
  await openInstance(launcher, 'other');
  await launcher.confirm();
  await eventually(() => main.game.list('saves/W/datapacks'), []);
  await launcher.settled();
  assert.equal(other.game.files().length, files.length);
});
