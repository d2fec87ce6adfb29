import assert from 'node:assert/strict';
import { test } from 'node:test';

import { bedrockPack, bedrockWorld, installBedrock } from '../support/fakes/bedrock.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher } from '../support/page.js';

const ORIGINAL = 'Minecraft Bedrock (original data)';
const settings = { home: { startTab: 'instances' } };

const press = ({ page }, name, button) =>
  page.click(`#bedrock .item:has(.t:text-is("${name}")) button:text-is("${button}")`);

test('a Bedrock instance is created, played, duplicated, restored and deleted', async (t) => {
  const machine = await Machine.start(t);
  const bedrock = await installBedrock(machine);
  const ownFiles = bedrock.users.files();
  const launcher = await openLauncher(machine, { settings });
  const { page } = launcher;
  const expectInUse = (name) =>
    launcher.expectTexts('#bedrock .item:has-text("in use") .t', [name]);
  const CONTENTS = '.br-contents :is(.t, .d, .note)';

  await page.click('#bedrock :text("+ New Bedrock instance")');
  await page.fill('#newName', 'Skyblock');
  await page.click('#newCreate');
  await press(launcher, 'Skyblock', 'Details');
  await launcher.expectTexts(CONTENTS, ['No worlds yet.', 'No packs yet.']);
  await page.click('#brRename');
  await launcher.answerPrompt('Island');
  await launcher.expectTexts('#brTitle', ['Island']);
  await page.click('#brClose');

  await press(launcher, 'Island', 'Play');
  await launcher.expectStatus('Island: Minecraft Bedrock is starting…');
  await expectInUse('Island');
  await eventually(() => machine.opened, ['minecraft:']);
  bedrock.users.writeAll({
    ...bedrockWorld('w', 'Sky', '42'),
    ...bedrockPack('behavior', 'p', 'Mobs'),
  });
  const closeGame = await bedrock.runGame();
  await press(launcher, ORIGINAL, 'Play');
  await launcher.expectStatus('Close Minecraft Bedrock first');
  await closeGame();

  await press(launcher, 'Island', 'Details');
  await page.click('#brDuplicate');
  await launcher.expectTexts('#bedrock .count', ['(3)']);
  await page.click('#brDelete');
  await launcher.confirm();
  await launcher.expectStatus(/^Bedrock uses this instance right now/);
  await page.click('#brClose');
  await page.click('#bedrock :text("Restore normal Bedrock")');
  await expectInUse(ORIGINAL);
  assert.deepEqual(bedrock.users.files(), ownFiles);

  await press(launcher, 'Island', 'Details');
  await page.click('#brDelete');
  await launcher.confirm();
  await launcher.expectTexts('#bedrock .t', [ORIGINAL, 'Island copy']);
  await press(launcher, 'Island copy', 'Details');
  await launcher.expectTexts(CONTENTS, ['Sky', 'Account folder', 'Mobs', 'Behavior pack · Shared']);
  launcher.dialogAnswers.push(machine.home.write('new.mcworld'));
  await page.click('#brImport');
  await launcher.expectStatus('Island copy: Minecraft Bedrock opens and imports the file…');
  await page.click('#brClose');

  await press(launcher, ORIGINAL, 'Details');
  await launcher.expectTexts(CONTENTS, ['My World', 'Shared', 'No packs yet.']);
  assert.equal(await page.locator('#brRename:visible, #brDelete:visible').count(), 0);
});

test('without the game nothing new is offered, and without its system nothing at all', async (t) => {
  const machine = await Machine.start(t);
  const launcher = await openLauncher(machine, { settings });
  await launcher.backend.call('bedrock_create', { name: 'Left over' });
  await launcher.call('core/instances.js', 'refresh');
  await launcher.settled();
  assert.equal(await launcher.page.isVisible('#bedrock'), false);

  machine.env.APPDATA = machine.home.path();
  await launcher.restart();
  await launcher.page.waitForSelector('#bedrock .note:has-text("Bedrock was not found")');
  await launcher.expectTexts('#bedrock .lib-group-head button', []);
});
