import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { holdAnswer, openInstance, startWithInstances } from '../support/instance-page.js';
import { eventually } from '../support/page.js';
import { png, pngDataUrl } from '../support/png.js';

const picture = (shade) => png(32, 18, () => [shade, 0, 0, 255]);

/** Opens the Screenshots tab with these files, of which the first is the newest. */
async function openWith(t, files) {
  const setting = await startWithInstances(t);
  const folder = setting.main.game.folder('screenshots');
  Object.entries(files).forEach(([name, content], age) =>
    fs.utimesSync(folder.write(name, content), 0, 1000 - age),
  );
  await openInstance(setting.launcher, 'main', 'screenshots');
  return { ...setting, folder };
}

test('only pictures are listed, and each is read once, when it nears the view', async (t) => {
  const many = Array.from({ length: 40 }, (_, index) => `${index}.png`);
  const { launcher, page } = await openWith(t, {
    'shot.JPG': picture(0),
    'broken.png': 'no picture',
    'notes.txt': '',
    'old.png/inside.png': picture(0),
    ...Object.fromEntries(many.map((name) => [name, picture(0)])),
  });
  const reads = (wanted) =>
    launcher.callsTo('read_screenshot').filter(({ name }) => name === wanted).length;
  await launcher.expectTexts('.shot .nm', ['shot.JPG', 'broken.png', ...many]);
  const size = (image) => [image.naturalWidth, image.naturalHeight];
  await eventually(() => page.locator('img[alt="shot.JPG"]').evaluate(size), [360, 203]);
  await page.waitForSelector('img[alt="3.png"]');
  assert.equal(await page.locator('img[alt="broken.png"]').count(), 0);
  assert.equal(reads('39.png'), 0);

  await page.click('#shReload');
  await eventually(() => reads('broken.png'), 2);
  await page.locator('.shot').last().scrollIntoViewIfNeeded();
  await page.waitForSelector('img[alt="39.png"]');
  assert.equal(reads('shot.JPG'), 1);
});

test('the viewer never shows, or deletes, another picture than the one it names', async (t) => {
  const { launcher, page, folder } = await openWith(t, {
    'a.png': picture(1),
    'b.png': picture(2),
  });
  const shown = async () => [
    await page.textContent('#vName'),
    await page.getAttribute('#vImg', 'src'),
  ];
  const first = ['a.png  (1/2)', pngDataUrl(picture(1))];
  await page.waitForSelector('img[alt="b.png"]');
  await page.click('img[alt="a.png"]');
  await eventually(shown, first);

  const slowRead = holdAnswer(launcher, 'read_screenshot');
  await page.keyboard.press('ArrowRight');
  await page.click('#vNext');
  assert.deepEqual(await shown(), ['b.png  (2/2)', null]);
  await page.keyboard.press('ArrowLeft');
  await eventually(shown, first);
  slowRead.open();
  await launcher.settled();

  await page.click('#vDelete');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Escape');
  assert.deepEqual(await shown(), first);
  await page.click('#vDelete');
  await launcher.confirm();
  await launcher.expectTexts('.shot .nm', ['b.png']);
  assert.deepEqual(folder.list(), ['b.png']);

  await page.click('.shot');
  await page.click('#vFolder');
  await eventually(() => launcher.machine.opened, [folder.path()]);
  await page.click('#vDelete');
  await launcher.confirm();
  await launcher.expectTexts('#shots', ['No screenshots yet. Press F2 in the game.']);
  assert.equal(await page.isVisible('#viewer'), false);
});

test('the keyboard goes into the viewer, and from there and the quick search back to its tile', async (t) => {
  const { page } = await openWith(t, { 'a.png': picture(1), 'b.png': picture(2) });
  async function focusAfter(...keys) {
    for (const key of keys) await page.keyboard.press(key);
    return page.evaluate(() => document.activeElement.id || document.activeElement.dataset.name);
  }
  await page.focus('.shot[data-name="a.png"]');
  assert.equal(await focusAfter('Enter', 'Tab'), 'vPrev');
  assert.equal(await focusAfter('Control+k', 'Escape'), 'vPrev');
  assert.equal(await focusAfter('Escape'), 'a.png');
});

test('in a small window the viewer cuts a long name, and still shows the count', async (t) => {
  const name = `${'very long name '.repeat(6)}.png`;
  const { page } = await openWith(t, { [name]: picture(1), 'b.png': picture(2) });
  await page.setViewportSize({ width: 640, height: 460 });
  await page.click('.shot');
  const overflows = (selector) =>
    page.$eval(selector, (element) => element.scrollWidth > element.clientWidth);
  await page.waitForSelector('#vName span');
  assert.deepEqual([await overflows('#vName span'), await overflows('#vName')], [true, false]);
});
