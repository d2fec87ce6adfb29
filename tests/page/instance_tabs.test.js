import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { packFile } from '../support/fakes/modrinth.js';
import { holdAnswer, openInstance, startWithInstances } from '../support/instance-page.js';
import { writeInstance } from '../support/instances.js';
import { eventually } from '../support/page.js';
import { makePlayable, runningGame } from '../support/play.js';
import { png } from '../support/png.js';
import { waitFor } from '../support/wait.js';
import { unzip } from '../support/zip.js';

const fileRow = (name) => `.f-row:has(.f-name:text-is("${name}"))`;

test('browse, add and delete files, each in the folder and instance of the click', async (t) => {
  const { launcher, page, machine, main, other } = await startWithInstances(t);
  for (const { game } of [main, other])
    game.writeAll({ 'config/deep/a.txt': 'x'.repeat(1536), 'options.txt': '' });
  await openInstance(launcher, 'main', 'files');
  await page.click(fileRow('config'));
  await page.click(fileRow('deep'));
  await launcher.expectTexts('.f-size', ['2 KB']);
  await page.click('#fCrumbs >> text=config');
  launcher.dialogAnswers.push([machine.home.write('new.txt')]);
  await page.click('#fAdd');
  await launcher.expectStatus('Added 1 file(s)');
  await launcher.expectTexts('.f-name', ['deep', 'new.txt']);
  await page.click(`${fileRow('deep')} [title="Show in Explorer"]`);
  await eventually(() => machine.opened, [main.game.path('config/deep')]);

  await page.click(`${fileRow('deep')} [title="Delete"]`);
  await launcher.expectTexts('#confirmText', ['The folder and everything in it will be deleted.']);
  await openInstance(launcher, 'other', 'files');
  await launcher.confirm();
  await eventually(() => main.game.list('config'), ['new.txt']);
  await launcher.expectTexts('.f-name', ['config', 'options.txt']);
  assert.ok(other.game.exists('config/deep/a.txt'));
});

test('the log follows its end unless the reader has scrolled up, and is copied', async (t) => {
  const { launcher, page, main } = await startWithInstances(t);
  const log = main.game.write('logs/latest.log', 'a line\n'.repeat(200));
  const grow = (word) => {
    fs.appendFileSync(log, `${word}\n`.repeat(50));
    return page.waitForSelector(`#logView:has-text("${word}")`);
  };
  const view = page.locator('#logView');
  await openInstance(launcher, 'main', 'logs');
  await page.waitForSelector('#logView:has-text("a line")');
  await grow('second');
  assert.ok(await view.evaluate((v) => v.scrollHeight - v.scrollTop - v.clientHeight < 2));
  await view.evaluate((v) => (v.scrollTop = 100));
  await grow('third');
  assert.equal(await view.evaluate((v) => v.scrollTop), 100);

  await page.click('#logCopy');
  await launcher.expectStatus('Log copied');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied, main.game.read('logs/latest.log'));
  await page.evaluate(() => (navigator.clipboard.writeText = () => Promise.reject('Denied')));
  await page.click('#logCopy');
  await launcher.expectStatus('Denied');
});

test('late answers about one instance never show on the page of another', async (t) => {
  const { launcher, page, main } = await startWithInstances(t);
  main.game.writeAll({ 'logs/latest.log': 'log of main', 'mods/a.jar': '' });
  await openInstance(launcher, 'main', 'logs');
  await launcher.expectTexts('#logView', ['log of main']);
  await launcher.settled();

  const held = [holdAnswer(launcher, 'list_mods')];
  await openInstance(launcher, 'main', 'content');
  await waitFor(() => launcher.callsTo('list_mods').length === 6);
  for (const [cmd, act] of [
    ['read_log', () => page.click('[data-mtab="logs"]')],
    ['get_instance', () => void openInstance(launcher, 'main')],
  ]) {
    const before = launcher.callsTo(cmd).length;
    held.push(holdAnswer(launcher, cmd));
    await act();
    await waitFor(() => launcher.callsTo(cmd).length > before);
  }
  const otherLog = holdAnswer(launcher, 'read_log');
  await openInstance(launcher, 'other', 'logs');
  assert.equal(await page.textContent('#logView'), '');
  otherLog.open();
  await page.waitForSelector('#logView:has-text("No log yet.")');
  for (const answer of held) answer.open();
  await launcher.settled();
  assert.deepEqual(await launcher.texts('#mName, #mRows p, #logView'), [
    'other',
    'No content added yet.',
    'No log yet. Start the game and its output shows up here.',
  ]);
});

test('play into a world; the running instance cannot be joined again or deleted', async (t) => {
  const { launcher, page, machine, main } = await startWithInstances(t);
  makePlayable(machine);
  await launcher.backend.call('add_offline_account', { name: 'Steve' });
  main.game.write('saves/My world/level.dat');
  await openInstance(launcher, 'main', 'worlds');
  await page.click('#wList .join');
  assert.equal(await page.isDisabled('#wList .join'), true);
  const game = await runningGame(machine, 'main');
  assert.equal(game.option('--quickPlaySingleplayer'), 'My world');
  await launcher.expectTexts('#mPlay', ['Stop']);
  await page.click('[data-mtab="options"]');
  await page.click('#oDelete');
  await launcher.expectStatus('Stop the instance before deleting it');

  await page.click('[data-mtab="worlds"]');
  await page.waitForSelector('#wList .join[title="The instance is already running"]');
  main.game.write('saves/Made while playing/level.dat');
  game.exit(0);
  await eventually(() => page.locator('#wList .join:enabled').count(), 2);
  await page.waitForSelector('#mMeta:has-text("Last played")');
});

test('the installation can be applied only once its lists are there', async (t) => {
  const { launcher, page, machine } = await startWithInstances(t);
  makePlayable(machine);
  const { folder } = writeInstance(machine, 'pin', { loader: 'fabric', loader_version: '0.15.0' });
  machine.services.offline = true;
  await openInstance(launcher, 'pin', 'options');
  await page.waitForSelector('#oApply:enabled');
  await launcher.expectTexts('#oVersion option', ['1.21.1']);
  await launcher.expectTexts('#oLoaderVersion option', ['Newest (chosen at launch)']);
  await launcher.settled();
  machine.services.offline = false;
  await page.click('[data-mtab="options"]');
  await eventually(() => page.inputValue('#oLoaderVersion'), '0.15.0');

  const quiltVersions = holdAnswer(launcher, 'loader_versions');
  await page.selectOption('#oLoader', 'quilt');
  await waitFor(() => launcher.callsTo('loader_versions').at(-1).loader === 'quilt');
  assert.equal(await page.isDisabled('#oApply'), true);
  quiltVersions.open();
  await page.click('#oApply');
  await launcher.confirm();
  await launcher.expectStatus('Now Quilt 1.21.1. Check the Content tab for updates.');
  await launcher.expectTexts('#mMeta span', ['Quilt · Minecraft 1.21.1']);
  await launcher.expectTexts('.card[data-id="pin"] .chip', ['1.21.1', 'Quilt']);
  assert.equal(folder.json('instance.json').loader_version, null);
});

test('name, icon and memory are stored, and a deleted instance leaves its page', async (t) => {
  const { launcher, page, machine, main } = await startWithInstances(t, { layout: 'classic' });
  await openInstance(launcher, 'main', 'options');
  await page.fill('#oName', '  Renamed ');
  await page.click('#oSaveName');
  await launcher.expectTexts('#mCrumb, #mIcon, #mName', ['Renamed', 'R', 'Renamed']);
  launcher.dialogAnswers.push(machine.home.write('icon.png', png(4, 4)));
  await page.click('#oIconPick');
  await page.waitForSelector('#mIcon[style*="data:image/png"]');
  await page.click('#oIconClear');
  await launcher.expectTexts('#mIcon, #oIcon', ['R', 'R']);
  await page.fill('#oMax', '4096');
  await page.fill('#oJvm', '-Da=1  -Db=2');
  await page.click('#oSaveMem');
  await launcher.expectStatus('Settings saved');

  await openInstance(launcher, 'main');
  await page.click('[data-sub="isettings"]');
  assert.equal(await page.inputValue('#dJvm'), '-Da=1 -Db=2');
  await page.fill('#dMin', '1024');
  await page.click('#dSave');
  const stored = () => main.folder.json('instance.json');
  await eventually(() => [stored().min_mem_mb, stored().max_mem_mb], [1024, 4096]);

  await openInstance(launcher, 'main', 'options');
  await page.click('#oDelete');
  await launcher.confirm();
  await launcher.expectTexts('#tab-instances.active .card h3', ['other']);
});

test('a modpack is updated from its banner, after a failure too, and exported', async (t) => {
  const { launcher, page, machine, modrinth } = await startWithInstances(t);
  modrinth.addPackVersion('cosy', '1.0', { files: [packFile(modrinth.addVersion('boats'))] });
  const { id } = await launcher.backend.call('install_modpack', { projectId: 'cosy' });
  modrinth.addPackVersion('cosy', '2.0', { files: [packFile(modrinth.addVersion('maps'))] });
  machine.data.write(`instances/${id}/game/mods/mine.jar`, 'mine');
  await openInstance(launcher, id);
  await launcher.expectTexts('#mPackTitle', ['Cosy: update available']);
  await launcher.settled();

  machine.services.offline = true;
  await page.click('#mPackUpdate');
  await launcher.confirm();
  await launcher.expectStatus(/No internet connection\?/);
  machine.services.offline = false;
  await page.click('#mPackUpdate');
  await launcher.confirm();
  await launcher.expectStatus('Updated "Cosy" to 2.0');
  await page.waitForSelector('.m-row:has-text("maps-1.0.jar")');
  assert.equal(await page.locator('.m-row').count(), 2);
  assert.equal(await page.isVisible('#mPackBanner'), false);

  launcher.dialogAnswers.push(machine.home.path('Cosy.mrpack'));
  await page.click('[data-mtab="options"]');
  await page.click('#oExport');
  await launcher.expectStatus(
    'Exported: 1 files linked from Modrinth, 1 files included in the pack',
  );
  assert.ok('overrides/mods/mine.jar' in unzip(machine.home.bytes('Cosy.mrpack')));
});
