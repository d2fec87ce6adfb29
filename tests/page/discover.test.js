import assert from 'node:assert/strict';
import { test } from 'node:test';

import { FakeGame, RELEASES } from '../support/fakes/game.js';
import { MODRINTH_API, Modrinth, dependsOn } from '../support/fakes/modrinth.js';
import { openInstance } from '../support/instance-page.js';
import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher } from '../support/page.js';
import { gate, waitFor } from '../support/wait.js';

const TITLES = '#dResults .t';
const SEARCH = `${MODRINTH_API}/search`;
const PAGES = { search: { mode: 'pages' } };

async function openDiscover(t, prepare, settings = {}) {
  const machine = await Machine.start(t);
  const modrinth = new Modrinth(machine.services);
  new FakeGame(machine.services);
  prepare(modrinth, machine);
  return openLauncher(machine, { settings: { home: { startTab: 'discover' }, ...settings } });
}

const modTitles = (count, from = 0) => Array.from({ length: count }, (_, i) => `Mod${from + i}`);

const withMods = (count) => (modrinth) => {
  for (const id of modTitles(count)) modrinth.addVersion(id);
};

const scrollToEnd = (page) => page.$eval('#dResults', (box) => (box.scrollTop = box.scrollHeight));
const rowCount = (page) => page.locator('#dResults .item').count();
const install = (page, title) => page.click(`#dResults .item:has-text("${title}") .primary`);

test('a search follows its text and filters, and a late answer is dropped', async (t) => {
  const launcher = await openDiscover(t, (modrinth) => {
    modrinth.addProject('caves', { author: 'Ann', downloads: 1500 });
    modrinth.addProject('maps', { title: '<b>Maps</b>', downloads: 2_345_678 });
    modrinth.addProject('glow', { project_type: 'shader' });
    modrinth.addVersion('caves', '1.0', { loaders: ['forge'] });
    modrinth.addVersion('maps', '1.0', { game_versions: ['1.20.1'] });
  });
  const { page, machine } = launcher;
  await launcher.expectTexts('#dResults .t + .d', [
    'by Ann · 1.5k downloads',
    'by someone · 2.3M downloads',
  ]);
  for (const [count, shown] of [
    [999, '999'],
    [999_949, '999.9k'],
    [999_950, '1.0M'],
    [999_999, '1.0M'],
  ])
    assert.equal(await launcher.call('core/format.js', 'fmtCount', count), shown);
  await page.click('#dResults >> text=View');
  await eventually(() => machine.opened, ['https://modrinth.com/mod/caves']);

  const steps = [
    [() => page.selectOption('#dSort', 'downloads'), ['<b>Maps</b>', 'Caves']],
    [() => page.selectOption('#dLoader', 'forge'), ['Caves']],
    [() => page.selectOption('#dLoader', ''), ['<b>Maps</b>', 'Caves']],
    [() => page.selectOption('#dVersion', '1.20.1'), ['<b>Maps</b>']],
    [() => page.selectOption('#dVersion', ''), ['<b>Maps</b>', 'Caves']],
    [() => page.fill('#dSearch', ' cav '), ['Caves']],
    [() => page.click('[data-t="shader"]'), ['Nothing found.']],
  ];
  for (const [step, expected] of steps) {
    await step();
    await launcher.expectTexts('#dResults :is(.t, .note)', expected);
  }
  assert.ok(await page.isHidden('#dLoader'));

  const slow = gate();
  const removeRoute = machine.services.get(SEARCH, () => slow);
  await page.fill('#dSearch', 'slow');
  await waitFor(() => machine.services.requestsTo('query=slow').length > 0);
  removeRoute();
  await page.fill('#dSearch', '');
  await launcher.expectTexts(TITLES, ['Glow']);
  slow.open({ hits: [], total_hits: 0 });
  await launcher.settled();
  await launcher.expectTexts(TITLES, ['Glow']);
});

test('scrolling appends pages to the rows that are there, also after a failure', async (t) => {
  const launcher = await openDiscover(t, withMods(45));
  const { page, machine } = launcher;
  await launcher.expectTexts(TITLES, modTitles(20));
  const firstRow = await page.$('#dResults .item');
  await scrollToEnd(page);
  await launcher.expectTexts(TITLES, modTitles(40));

  machine.services.offline = true;
  await scrollToEnd(page);
  await launcher.expectTexts('#dResults .sentinel span', ['Could not load more results.']);
  assert.equal(await rowCount(page), 40);
  machine.services.offline = false;
  await page.click('#dResults >> text=Try again');
  await launcher.expectTexts(TITLES, modTitles(45));
  assert.equal(await page.$('#dResults .sentinel'), null);
  assert.ok(await firstRow.evaluate((row) => row.isConnected));

  // An empty page ends the list, whatever the total promises.
  const { hits } = await launcher.backend.call(
    'discover_search',
    launcher.callsTo('discover_search')[0],
  );
  machine.services.get(SEARCH, ({ query }) => ({
    hits: query.offset === '0' ? hits.slice(0, 2) : [],
    total_hits: 500,
  }));
  await page.click('[data-t="mod"]');
  await launcher.expectTexts('#dResults :is(.t, .sentinel)', modTitles(2));
});

test('numbered pages end at the last one that Modrinth serves', async (t) => {
  const launcher = await openDiscover(t, withMods(21), PAGES);
  const { page, machine } = launcher;
  const expectPager = (text) => launcher.expectTexts('#dPager > *', text.split(' '));
  await expectPager('« ‹ 1 2 › »');
  await page.click('[title="Next page"]');
  await launcher.expectTexts(TITLES, ['Mod20']);
  await launcher.expectTexts('#dPager :is(.cur, :disabled)', ['2', '›', '»']);

  machine.services.offline = true;
  await page.click('[title="First page"]');
  await launcher.expectStatus(/No internet connection\?/);
  await launcher.expectTexts(TITLES, ['Mod20']);
  machine.services.offline = false;

  const hit = { project_id: 'a', slug: 'a', description: '', author: 'b', downloads: 1 };
  machine.services.get(SEARCH, ({ query }) => ({
    hits: [{ ...hit, title: `From ${query.offset}` }],
    total_hits: 12_345,
  }));
  await page.click('[title="First page"]');
  await expectPager('« ‹ 1 2 3 … 495 › »');
  await page.click('[title="Last page"]');
  await launcher.expectTexts(TITLES, ['From 9880']);
  await page.click('#dPager >> text="493"');
  await expectPager('« ‹ 1 … 491 492 493 494 495 › »');

  await launcher.goTo('instances');
  await launcher.call('core/settings.js', 'setCfg', 'search.mode', 'infinite');
  machine.services.get(SEARCH, { hits: [{ ...hit, title: 'Endless' }], total_hits: 1 });
  await launcher.goTo('discover');
  await launcher.expectTexts(`${TITLES}, #dPager > *`, ['Endless']);
});

test('without a network Discover says so, and recovers with its versions', async (t) => {
  const launcher = await openDiscover(t, (modrinth, { services }) => {
    withMods(1)(modrinth);
    services.offline = true;
  });
  const { page, machine } = launcher;
  await page.waitForSelector('#dResults .note:has-text("No internet connection?")');
  await launcher.settled();
  machine.services.offline = false;
  await page.click('#dResults >> text=Try again');
  await launcher.expectTexts(TITLES, ['Mod0']);
  await launcher.expectTexts('#dVersion option', ['Any version', ...RELEASES]);
});

test('a mod goes with its dependencies into the chosen instance', async (t) => {
  const launcher = await openDiscover(t, (modrinth) => {
    const game_versions = ['1.21.1', '1.20.1'];
    modrinth.addVersion('caves', '1.0', { game_versions, dependencies: [dependsOn('base')] });
    modrinth.addVersion('base', '1.0', { game_versions });
  });
  const { page, machine } = launcher;
  await install(page, 'Caves');
  await launcher.expectStatus('Create an instance first (Library).');

  writeInstance(machine, 'a-plain');
  await install(page, 'Caves');
  await launcher.expectTexts('#idNote', ['This instance cannot take this project.']);
  await launcher.expectTexts('#idInst :disabled', [
    'a-plain (1.21.1 · Vanilla) – needs a mod loader',
  ]);
  assert.ok(await page.isDisabled('#idGo'));
  await page.click('#installDialog >> text=Cancel');

  const newer = writeInstance(machine, 'newer', { loader: 'fabric' });
  const older = writeInstance(machine, 'older', { loader: 'fabric', mc_version: '1.20.1' });
  await page.selectOption('#dVersion', '1.20.1');
  for (const status of ['Installed Caves, Base in older', 'Caves is already in older']) {
    await install(page, 'Caves');
    await page.click('#idGo');
    await launcher.expectStatus(status);
  }
  assert.deepEqual(older.game.list('mods'), ['base-1.0.jar', 'caves-1.0.jar']);

  await install(page, 'Caves');
  await page.selectOption('#idInst', 'newer');
  machine.services.offline = true;
  await page.click('#idGo');
  await launcher.expectStatus(/^Caves: .*\nNo internet connection\?$/);
  assert.deepEqual(newer.game.list('mods'), []);
});

test('an instance page that was opened during the install shows its result', async (t) => {
  const download = gate();
  const launcher = await openDiscover(t, (modrinth) =>
    modrinth.addVersion('caves', '1.0', { content: 'caves' }),
  );
  const { page, machine } = launcher;
  machine.services.get(/caves-1.0.jar$/, () => download);
  writeInstance(machine, 'main', { loader: 'fabric' });
  await install(page, 'Caves');
  await page.click('#idGo');
  await openInstance(launcher, 'main');
  await launcher.expectTexts('#mRows p', ['No content added yet.']);
  download.open('caves');
  await launcher.expectTexts('#mRows .t', ['Caves']);
});

test('a data pack goes into a world of the chosen instance', async (t) => {
  const launcher = await openDiscover(t, (modrinth) => {
    modrinth.addProject('trees', { project_type: 'datapack' });
    modrinth.addVersion('trees');
  });
  const { page, machine } = launcher;
  writeInstance(machine, 'empty');
  const { game } = writeInstance(machine, 'played');
  game.writeAll({ 'saves/First/level.dat': '', 'saves/Second/level.dat': '' });

  await page.click('[data-t="datapack"]');
  await install(page, 'Trees');
  await page.waitForSelector('#idNote:has-text("has no worlds yet")');
  assert.ok(await page.isDisabled('#idGo'));
  assert.equal(await page.$('#dResults .fav-star'), null);
  await page.selectOption('#idInst', 'played');
  await page.selectOption('#idWorld', 'Second');
  await page.click('#idGo');
  await launcher.expectStatus('Installed Trees in played');
  assert.deepEqual(game.list('saves/Second/datapacks'), ['trees-1.0.zip']);
});
