import assert from 'node:assert/strict';
import { test } from 'node:test';

import { holdAnswer, openInstance, startWithInstances } from '../support/instance-page.js';
import { writeInstance } from '../support/instances.js';
import { eventually } from '../support/page.js';

const keys = (page, state) => () =>
  page.$$eval(`#iiList input:${state}`, (boxes) => boxes.map((box) => box.dataset.key));

async function openDialog(launcher) {
  await openInstance(launcher, 'main', 'options');
  await launcher.page.click('#oImportFrom');
}

test('the chosen categories are copied, and show in the content list', async (t) => {
  const { launcher, page, main, other } = await startWithInstances(t);
  other.game.writeAll({
    'options.txt': 'fov:90',
    'config/a.toml': 'a',
    'resourcepacks/pretty.zip': 'zip',
    'saves/Home/level.dat': 'home',
  });
  await openDialog(launcher);
  await eventually(keys(page, 'checked'), ['options', 'resourcepacks', 'config']);
  assert.deepEqual(await keys(page, 'disabled')(), ['servers', 'shaders', 'mods']);
  await page.uncheck('[data-key="config"]');
  await page.click('#iiGo');
  await launcher.expectStatus('Imported 2 files (9 B) from other');
  assert.deepEqual(main.game.files(), ['options.txt', 'resourcepacks/pretty.zip']);
  await page.waitForSelector('#mRows :text("pretty")', { state: 'attached' });

  await page.click('#oImportFrom');
  await page.check('[data-key="saves"]');
  await page.click('#iiGo');
  await launcher.confirm(false);
  await page.click('#iiGo');
  await launcher.confirm();
  await launcher.expectStatus('Imported 4 files (14 B) from other');
  assert.equal(launcher.callsTo('import_from_instance').length, 2);

  await launcher.backend.call('delete_instance', { id: 'other' });
  await page.click('#oImportFrom');
  await launcher.expectStatus('There is no other instance to import from.');
});

test("the preview and its warnings are the chosen source's, whatever answers late", async (t) => {
  const { launcher, page, machine, other } = await startWithInstances(t);
  other.game.write('servers.dat', 'servers');
  const vintage = writeInstance(machine, 'vintage', { mc_version: '1.12.2', loader: 'fabric' });
  vintage.game.writeAll({ 'options.txt': 'a', 'config/a.cfg': 'a', 'mods/a.jar': 'a' });
  const slowPreview = holdAnswer(launcher, 'import_preview');
  await openDialog(launcher);
  await launcher.expectTexts('#iiList', ['Looking at the files…']);
  await page.selectOption('#iiFrom', { label: 'vintage · 1.12.2 · Fabric' });
  await eventually(keys(page, 'checked'), ['options']);
  slowPreview.open();
  await launcher.settled();
  assert.deepEqual(await keys(page, 'checked')(), ['options']);

  await page.check('[data-key="mods"]');
  assert.match(await page.textContent('#iiWarn'), /^The mods may not work.*\. The other instance/);
  for (const key of ['mods', 'options']) await page.uncheck(`[data-key="${key}"]`);
  assert.equal(await page.textContent('#iiWarn'), '');
  assert.ok(await page.isDisabled('#iiGo'));
});
