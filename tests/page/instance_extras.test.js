import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openInstance, startWithInstances } from '../support/instance-page.js';
import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { openLauncher } from '../support/page.js';
import { makePlayable, runningGame } from '../support/play.js';

test('the memory sliders pull each other along, warn, and are saved with a preset', async (t) => {
  const { launcher, page, main } = await startWithInstances(t);
  const installed = await launcher.backend.call('system_memory_mb');
  await openInstance(launcher, 'main', 'options');
  assert.equal(await page.getAttribute('#oMaxR', 'max'), `${Math.floor(installed / 256) * 256}`);
  for (const [control, value, min, max, warning] of [
    ['#oMax', installed, 512, installed, /more than 80%/],
    ['#oMax', 256, 512, 256, /^Minimum is larger/],
    ['#oMinR', 1024, 1024, 1024, /^Less than 2 GB/],
    ['#oMaxR', 768, 768, 768, /^Less than 2 GB/],
    ['#oMaxR', 2048, 768, 2048, /^$/],
  ]) {
    await page.fill(control, String(value));
    const values = [await page.inputValue('#oMin'), await page.inputValue('#oMax')];
    assert.deepEqual(values.map(Number), [min, max]);
    assert.match(await page.textContent('#ramWarn'), warning);
  }
  await page.selectOption('#oPreset', 'zgc');
  await page.click('#oSaveMem');
  await launcher.expectStatus('Settings saved');
  const { min_mem_mb: min, extra_jvm_args: flags } = main.folder.json('instance.json');
  assert.deepEqual([min, flags], [768, ['-XX:+UseZGC', '-XX:+DisableExplicitGC']]);
});

test('exactly the launch options that are reported as saved reach the game', async (t) => {
  const machine = await Machine.start(t);
  makePlayable(machine);
  const { game } = writeInstance(machine, 'a');
  const launcher = await openLauncher(machine);
  const { page } = launcher;
  const valid = Array.from({ length: 64 }, (_, index) => `V_${index}=${index}`);
  const invalid = ['1V_=2', `V_${'K'.repeat(63)}=1`, `V_LONG=${'ü'.repeat(2001)}`];
  await openInstance(launcher, 'a', 'options');
  await page.fill('#lEnv', [' V_C = x=y', '', ...invalid, ...valid].join('\n'));
  await page.fill('#lPre', `echo ${'ü'.repeat(1000)}`);
  await page.click('#lSave');
  await launcher.expectStatus('The command is too long (2000 bytes at most)');

  await page.fill('#lPre', ' touch ran ');
  await page.check('#lWin');
  await page.fill('#lW', '1279.6');
  await page.fill('#lH', '720');
  await page.click('#lSave');
  await launcher.expectStatus('Launch options saved. 4 invalid environment line(s) were ignored.');
  await launcher.restart();
  await openInstance(launcher, 'a', 'options');
  const saved = ['V_C= x=y', ...valid.slice(0, 63)];
  assert.equal(await launcher.page.inputValue('#lEnv'), saved.join('\n'));
  await launcher.page.click('#mPlay');
  const { environment } = await runningGame(machine, 'a');
  assert.deepEqual(environment.filter((line) => line.startsWith('V_')).sort(), saved.sort());
  assert.ok(game.exists('ran'));
  assert.match(game.read('options.txt'), /overrideWidth:1280/);
});

test('tags, accent and menu theme show at once, and leave nothing when taken back', async (t) => {
  const { launcher, page } = await startWithInstances(t);
  const stored = async () => {
    const { tags, accent, menuTheme } = (await launcher.storedSettings()).instances.main;
    return [tags, accent, menuTheme];
  };
  await openInstance(launcher, 'main', 'options');
  await page.click('#kSugg :text-is("PvP")');
  await page.locator('#kTagInput').pressSequentially('pvp, ,1,2,3,4,5,6\n 7 ,8,');
  await page.click('#kSugg :text-is("Server")');
  const tags = ['PvP', ...'1234567'];
  await launcher.expectTexts('#mTags .tag', tags);
  assert.ok(!(await launcher.texts('#kSugg button')).includes('PvP'));
  await page.fill('#kAccent', '#ff8800');
  await page.selectOption('#kMenu', 'off');
  assert.match(await page.getAttribute('#tab-mdetail', 'style'), /--accent: #ff8800/);
  assert.deepEqual(await stored(), [tags, '#ff8800', 'off']);

  for (let left = tags.length; left > 0; left--) await page.click('#kTags button');
  await page.uncheck('#kAccentOn');
  await page.selectOption('#kMenu', 'default');
  assert.deepEqual(await stored(), [undefined, undefined, undefined]);
});
