import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { FakeGame, RELEASES } from '../support/fakes/game.js';
import { FABRIC_META, FakeLoaders, QUILT_META } from '../support/fakes/loaders.js';
import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher } from '../support/page.js';
import { gate, waitFor } from '../support/wait.js';

const THREE = {
  a: { name: 'Zebra', last_played: 300, played_secs: 60 },
  b: {
    name: 'Äpfel',
    last_played: 200,
    played_secs: 7500,
    loader: 'fabric',
    loader_version: '0.16.10',
  },
  c: { name: 'Survival' },
};
const NAMES = '#grid :is(.card h3, .nm)';
const OUTLINE = '#grid h3';
const item = (id) => `#grid :is(.card, .lib-row)[data-id="${id}"]`;

async function openLibrary(t, instances, settings = {}, prepare = () => {}) {
  const machine = await Machine.start(t);
  for (const [id, fields] of Object.entries(instances)) writeInstance(machine, id, fields);
  prepare(machine);
  // Tall enough that a drag never has to scroll.
  const browser = { viewport: { width: 980, height: 1200 } };
  return openLauncher(machine, {
    settings: { home: { startTab: 'instances' }, ...settings },
    browser,
  });
}

const serveVersions = ({ services }) => [new FakeGame(services), new FakeLoaders(services)];

async function choose(page, id, label) {
  await page.click(item(id), { button: 'right' });
  await page.click(`#ctx >> text="${label}"`);
}

test('instances are created, duplicated and deleted', async (t) => {
  const launcher = await openLibrary(t, {}, {}, serveVersions);
  const { page, machine } = launcher;
  await page.click('.new-card');
  await page.fill('#newName', 'Constructor');
  await page.selectOption('#newVersion', '1.20.1');
  await page.selectOption('#newLoader', 'quilt');
  await page.click('#newCreate');
  await launcher.expectTexts(`${item('constructor')} :is(h3, .chip)`, [
    'Constructor',
    '1.20.1',
    'Quilt',
  ]);

  await page.click('.card .dup');
  await launcher.expectStatus('Created "Constructor (copy)"');
  await launcher.expectTexts(NAMES, ['Constructor', 'Constructor (copy)']);
  await choose(page, 'constructor', 'Pin to sidebar');
  await launcher.expectTexts('#navPins .pin', ['C']);
  for (const yes of [false, true]) {
    await page.click(`${item('constructor')} .del`);
    await launcher.confirm(yes);
  }
  await launcher.expectTexts(`${NAMES}, .pin`, ['Constructor (copy)']);
  assert.equal(launcher.callsTo('delete_instance').length, 1);
  assert.deepEqual(
    Object.keys((await launcher.storedSettings()).instances),
    machine.data.list('instances'),
  );
});

test('a late version list is dropped, and an empty one creates nothing', async (t) => {
  const launcher = await openLibrary(t, {}, {}, serveVersions);
  const { page } = launcher;
  const { services } = launcher.machine;
  const fabric = gate();
  services.get(`${FABRIC_META}/versions/game`, () =>
    fabric.then(() => [{ version: '1.21', stable: true }]),
  );
  services.get(`${QUILT_META}/versions/game`, []);
  await page.click('.new-card');
  await launcher.expectTexts('#newVersion option', RELEASES);
  await page.selectOption('#newLoader', 'fabric');
  await waitFor(() => services.requestsTo(FABRIC_META).length);
  await page.selectOption('#newLoader', 'quilt');
  await launcher.expectTexts('#newVersion option', []);
  fabric.open();
  await launcher.settled();
  assert.deepEqual(await launcher.texts('#newVersion option'), []);
  assert.ok(await page.isDisabled('#newCreate'));
});

test('instances are grouped and reordered by dragging, and stay so', async (t) => {
  const launcher = await openLibrary(t, THREE, { library: { showToolbar: true } });
  const { page } = launcher;
  await page.click('text=+ Group');
  await launcher.answerPrompt(' Mine ');
  await page.dragAndDrop(item('b'), '.lib-empty');
  await launcher.expectTexts(OUTLINE, ['Mine', 'Äpfel', 'Ungrouped', 'Zebra', 'Survival']);
  assert.equal(await page.inputValue('#libSort'), 'lastPlayed');
  await page.dragAndDrop(item('c'), item('b'));
  await launcher.expectTexts('.toast', ['Sorting switched to manual order']);
  await page.click('[title="Rename group"]');
  await launcher.answerPrompt('Ours');
  await launcher.expectTexts(OUTLINE, ['Ours', 'Survival', 'Äpfel', 'Ungrouped', 'Zebra']);
  await page.click('.chev');

  await launcher.restart();
  await launcher.expectTexts('.lib-group.collapsed h3', ['Ours', 'Survival', 'Äpfel']);
  await choose(launcher.page, 'a', 'Ours');
  await launcher.expectTexts('#grid .count', ['(3)', '(0)']);
  await launcher.page.click('[title="Delete group"]');
  await launcher.confirm();
  await launcher.expectTexts(OUTLINE, ['Zebra', 'Survival', 'Äpfel']);
  assert.doesNotMatch(JSON.stringify((await launcher.storedSettings()).instances), /group/);
});

test('the toolbar sorts and filters, in every view', async (t) => {
  const instances = { a: { tags: ['PvP'] }, c: { tags: ['PvP', 'Calm'] } };
  const launcher = await openLibrary(t, THREE, {
    instances,
    library: { showToolbar: true, tagFilter: 'gone' },
  });
  const { page } = launcher;
  for (const [view, sort, expected] of [
    ['compact', 'name', ['Äpfel', 'Survival', 'Zebra']],
    ['list', 'playtime', ['Äpfel', 'Zebra', 'Survival']],
    ['cards', 'lastPlayed', ['Zebra', 'Äpfel', 'Survival']],
  ]) {
    await page.click(`[data-v=${view}]`);
    await page.selectOption('#libSort', sort);
    assert.deepEqual(await launcher.texts(`.lib-items.${view} :is(h3, .nm)`), expected);
  }
  assert.deepEqual(await launcher.texts('.card .stat'), ['Played 1m', 'Played 2h 5m']);
  await page.click(`${item('c')} .fav`);
  assert.deepEqual(await launcher.texts(NAMES), ['Survival', 'Zebra', 'Äpfel']);

  await page.fill('#libSearch', ' FABRIC 0.16 ');
  assert.deepEqual(await launcher.texts(`${NAMES}, .new-card`), ['Äpfel']);
  await page.selectOption('#libTag', 'PvP');
  assert.deepEqual(await launcher.texts('#grid .lib-empty'), ['No matches.']);
  await launcher.call('core/settings.js', 'setCfg', 'library.showToolbar', false);
  await launcher.call('screens/library/index.js', 'renderLibrary');
  assert.equal((await launcher.texts(NAMES)).length, 3);
});

test('what is stored about an instance goes only when the instance is gone', async (t) => {
  const ids = ['a', 'damaged', 'unreadable', 'deleted', 'not an id'];
  const settings = {
    instances: Object.fromEntries(ids.map((id) => [id, { tags: ['kept'] }])),
    library: { order: ids },
    sidebar: { pinnedInstances: ids },
  };
  const launcher = await openLibrary(t, { a: {} }, settings, ({ data }) => {
    data.write('instances/damaged/instance.json', '{');
    fs.mkdirSync(data.path('instances/unreadable/instance.json'), { recursive: true });
  });
  const { instances, library, sidebar } = await launcher.storedSettings();
  for (const kept of [Object.keys(instances).sort(), library.order, sidebar.pinnedInstances])
    assert.deepEqual(kept, ['a', 'damaged', 'unreadable']);
  assert.deepEqual(await launcher.texts('#navPins .pin'), ['A']);
});

test("in German the user's own words stay, and the menu stays inside the window", async (t) => {
  const launcher = await openLibrary(
    t,
    { c: THREE.c },
    {
      language: 'de',
      library: { view: 'list', groups: [{ id: 'g', name: 'Settings' }] },
      sidebar: {
        iconsOnly: false,
        items: [
          { id: 'settings', visible: false },
          { id: 'home', visible: false },
        ],
      },
      instances: { c: { group: 'g', tags: ['Creative'], accent: '#fff;display:none' } },
    },
  );
  const { page } = launcher;
  assert.deepEqual(await launcher.texts('#grid :is(h3, .nm, .tag, .play)'), [
    'Settings',
    'Survival',
    'Creative',
    'Spielen',
    'Ohne Gruppe',
  ]);
  assert.deepEqual((await launcher.texts('#navItems button')).slice(0, 2), [
    'Einstellungen',
    'Bibliothek',
  ]);

  await page.setViewportSize({ width: 640, height: 460 });
  await page.click(`${item('c')} .play`, { button: 'right' });
  const { x, y, width, height } = await page.locator('#ctx').boundingBox();
  assert.deepEqual([x + width, y + height].map(Math.round), [636, 456]);
  await page.keyboard.press('Escape');
  await eventually(() => page.isVisible('#ctx'), false);
});
