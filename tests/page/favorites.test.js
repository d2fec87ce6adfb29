import assert from 'node:assert/strict';
import { test } from 'node:test';

import { FakeGame } from '../support/fakes/game.js';
import { FakeLoaders } from '../support/fakes/loaders.js';
import { Modrinth, mrpack } from '../support/fakes/modrinth.js';
import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher, startLauncher } from '../support/page.js';

const favorite = (projectId, kind = 'mod', fields = {}) => ({
  projectId,
  kind,
  title: projectId,
  icon: '',
  slug: '',
  ...fields,
});

async function openWithFavorites(t, favorites, prepare = () => {}) {
  const machine = await Machine.start(t);
  new FakeGame(machine.services);
  new FakeLoaders(machine.services);
  const modrinth = new Modrinth(machine.services);
  modrinth.addProject('glow', { project_type: 'shader' });
  for (const id of ['glow', 'caves', 'maps']) modrinth.addVersion(id);
  prepare(machine);
  return openLauncher(machine, { settings: { favorites, home: { startTab: 'instances' } } });
}

async function createInstance({ page, machine }, name, loader) {
  await page.click('.new-card');
  await page.fill('#newName', name);
  await page.selectOption('#newLoader', loader);
  await page.waitForSelector('#newCreate:enabled');
  await page.selectOption('#newVersion', '1.21.1');
  await page.click('#newCreate');
  return machine.data.folder(`instances/${name}/game`);
}

const storedFavorites = async (launcher) => (await launcher.storedSettings()).favorites;

test('stored favourites are cleaned at the start', async (t) => {
  const many = Array.from({ length: 300 }, (_, i) => favorite(`p${i}`));
  const items = [
    null,
    favorite('with-dash'),
    favorite('trees', 'datapack'),
    favorite('untitled', 'mod', { title: 7 }),
    favorite('a', 'shader', {
      title: `x${'🙂'.repeat(90)}`,
      icon: 'http://a/b',
      slug: 'a b/..',
      x: 1,
    }),
    favorite('a'),
    ...many,
  ];
  const launcher = await startLauncher(t, {
    settings: { favorites: { items, onCreate: 'sometimes' } },
  });
  const cleaned = favorite('a', 'shader', { title: `x${'🙂'.repeat(79)}`, slug: 'ab' });
  assert.deepEqual(await storedFavorites(launcher), {
    items: [cleaned, ...many.slice(0, 299)],
    onCreate: 'ask',
  });
});

test('synced settings are offered before the favourites, and alone to an imported pack', async (t) => {
  const launcher = await openWithFavorites(t, { items: [favorite('caves')] }, (machine) =>
    writeInstance(machine, 'source').game.write('options.txt', 'fov:1'),
  );
  const { page, machine } = launcher;
  await launcher.call('core/settings.js', 'setCfg', 'instanceSync.source', 'source');
  await launcher.storedSettings();
  const game = await createInstance(launcher, 'made', 'fabric');
  await launcher.expectTexts('dialog[open] h3', ['Copy your settings?']);
  await launcher.confirm();
  await page.click('#favDialog .primary');
  await launcher.expectStatus('Added 1 favorites to made');
  assert.deepEqual(game.files(), ['mods/caves-1.0.jar', 'options.txt']);

  launcher.dialogAnswers.push(machine.home.write('sky.mrpack', mrpack({ name: 'Sky' })));
  await page.click('#importPack');
  await page.click('#impFile');
  await launcher.confirm();
  await page.waitForSelector('#grid h3:text("Sky")');
  assert.equal(machine.data.read('instances/sky/game/options.txt'), 'fov:1');
  assert.deepEqual(await launcher.texts('dialog[open]'), []);
});

test('a starred mod is offered to a new instance, and the choice can be remembered', async (t) => {
  const items = [favorite('glow', 'shader'), favorite('gone'), favorite('maps')];
  const launcher = await openWithFavorites(t, { items });
  const { page } = launcher;
  await launcher.goTo('discover');
  await page.click('#dResults .item:has-text("Caves") .fav-star');
  await launcher.expectTexts('.toast', ['Added "Caves" to your favorites']);
  await launcher.goTo('instances');

  const modded = await createInstance(launcher, 'modded', 'fabric');
  const offer = ['Mods (3)', 'gone', 'maps', 'Caves', 'Shaders (1)', 'glow'];
  await launcher.expectTexts('#favBody :is(.fav-kind, .t)', offer);
  await page.uncheck('#favBody .item:has-text("maps") input');
  await page.check('#favBody .check input');
  await page.click('#favBody >> text="Add selected (3)"');
  await launcher.expectStatus('Added 2 of 3 favorites to modded');
  const report = ['Not available for Minecraft 1.21.1 with Fabric', 'Added', 'Added'];
  await launcher.expectTexts('#favBody .d', report);
  await page.click('#favBody >> text="OK"');
  assert.deepEqual(modded.files(), ['mods/caves-1.0.jar', 'shaderpacks/glow-1.0.zip']);
  assert.equal((await storedFavorites(launcher)).onCreate, 'always');

  // Now nothing is asked, and mods are passed over where there is no loader.
  const plain = await createInstance(launcher, 'plain', 'vanilla');
  await launcher.expectStatus('Added 1 favorites to plain');
  assert.deepEqual(plain.files(), ['shaderpacks/glow-1.0.zip']);
});

test('an offer can be declined for good, and still be asked for in the library', async (t) => {
  const items = [favorite('caves'), favorite('glow', 'shader')];
  const launcher = await openWithFavorites(t, { items }, (machine) => writeInstance(machine, 'a'));
  const { page, machine } = launcher;
  await createInstance(launcher, 'escaped', 'vanilla');
  await launcher.expectTexts('#favBody .off .d', ['needs a mod loader']);
  await page.check('#favBody .check input');
  await page.keyboard.press('Escape');

  await createInstance(launcher, 'skipped', 'vanilla');
  await page.uncheck('#favDialog[open] .item :enabled');
  await launcher.expectTexts('#favBody button:disabled', ['Add selected']);
  await page.check('#favBody .check input');
  await page.click('#favBody >> text="Skip"');
  await eventually(async () => (await storedFavorites(launcher)).onCreate, 'never');
  assert.deepEqual(launcher.callsTo('install_mod'), []);

  await page.click('.card[data-id="a"]', { button: 'right' });
  await page.click('#ctx >> text=Add favorites…');
  await page.waitForSelector('#favDialog[open]');
  assert.equal(await page.$('#favBody .check'), null);
  machine.services.offline = true;
  await page.click('#favBody .primary');
  await page.waitForSelector('#favBody .d:has-text("No internet connection?")');
});

test('the settings page adds and removes favourites, and the stars follow', async (t) => {
  const launcher = await openWithFavorites(t, { items: [favorite('maps')] });
  const { page, machine } = launcher;
  const LISTED = '#set-favorites .fav-lists :is(.fav-kind, .t)';
  await launcher.goTo('discover');
  await launcher.expectTexts('#dResults .fav-star', ['☆', '★']);
  await launcher.goToSettings('favorites');
  await launcher.expectTexts('.fav-results button', ['☆ Add', '★ Favorite']);
  await page.click('.fav-lists >> text=View');
  await eventually(() => machine.opened, ['https://modrinth.com/mod/maps']);

  await page.click('.fav-lists .del');
  await launcher.expectTexts('.fav-results button', ['☆ Add', '☆ Add']);
  await launcher.expectTexts('#dResults .fav-star', ['☆', '☆']);
  await page.waitForSelector('.fav-lists >> text=No favorites yet');

  await page.selectOption('.fav-search select', 'shader');
  await page.click('.fav-results .item:has-text("Glow") button');
  await launcher.expectTexts(LISTED, ['Shaders (1)', 'Glow']);
  await page.fill('.fav-search input', 'nothing like it');
  await launcher.expectTexts('.fav-results', ['Nothing found.']);
  await page.selectOption('#set-favorites .ctl select', 'never');
  assert.deepEqual(await storedFavorites(launcher), {
    items: [favorite('glow', 'shader', { title: 'Glow', slug: 'glow' })],
    onCreate: 'never',
  });
});
