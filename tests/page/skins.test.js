import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { projectDir } from '../support/backend.js';
import { Profiles, SESSION_URL, SKINS_URL } from '../support/fakes/profiles.js';
import { Machine } from '../support/machine.js';
import { openLauncher, startLauncher } from '../support/page.js';
import { png, pngDataUrl, skinPng } from '../support/png.js';
import { reply } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';

const YOURS = '[data-key=your] .sk-name';
const WORN = '.in-use:not(.cape-card) .sk-name';
const ZONE = '.dropzone:not(.compact)';
const card = (name) => `.skin-card:has(.sk-name:text-is("${name}"))`;
const defaultSkin = (id) => fs.readFileSync(`${projectDir}/ui/skins/default/${id}.png`);

async function openSkins(t, prepare = () => {}) {
  const machine = await Machine.start(t);
  const profiles = new Profiles(machine);
  const robin = profiles.signedIn('Robin');
  prepare(profiles);
  const launcher = await openLauncher(machine);
  await launcher.goTo('skins');
  await launcher.expectTexts('.sk-hint', ['This account does not own any capes yet.']);
  return { machine, robin, launcher, page: launcher.page };
}

test('skins are added, renamed, remodelled, applied, copied and removed', async (t) => {
  const { machine, robin, launcher, page } = await openSkins(t, (profiles) => {
    profiles.wear('Robin', skinPng(1));
    profiles.wear('Sasha', skinPng(2), 'slim');
  });
  await launcher.expectTexts(WORN, ['Current skin']);

  const [knight, again] = ['Knight.png', 'Again.png'].map((n) => machine.home.write(n, skinPng(3)));
  launcher.dialogAnswers.push([knight, machine.home.write('tiny.png', png(8, 8)), again]);
  await page.press(ZONE, 'Enter');
  for (const text of ['Added "Knight"', 'this image is 8x8', '"Knight" is already in your skins'])
    await page.waitForSelector(`.toast:has-text('${text}')`);
  await launcher.expectTexts(YOURS, ['Knight', 'Current skin']);

  await page.click(`${card('Knight')} [title="Rename skin"]`);
  await launcher.answerPrompt('Remove');
  await page.selectOption(`${card('Remove')} .sk-model`, 'slim');
  await launcher.expectTexts(`${card('Remove')} .sk-meta`, ['Slim']);
  const face = await page.getAttribute('#avatar img', 'src');
  await page.click(`${card('Remove')} .sk-view`);
  await launcher.expectTexts(WORN, ['Remove']);
  assert.deepEqual(robin.skin, { png: skinPng(3), variant: 'slim' });
  await waitFor(async () => (await page.getAttribute('#avatar img', 'src')) !== face);

  await page.click('text=Steal skin');
  await launcher.answerPrompt('sasha');
  await launcher.expectTexts(YOURS, ['Sasha', 'Remove', 'Current skin']);
  await page.selectOption('#skinsBox [title="Sort by"]', 'used');
  await launcher.expectTexts(YOURS, ['Remove', 'Current skin', 'Sasha']);
  await page.click(`${card('Sasha')} .del`);
  await launcher.confirm();
  await launcher.expectTexts(YOURS, ['Remove', 'Current skin']);

  await page.click(`${card('Noor')} .primary`);
  await launcher.expectTexts(WORN, ['Noor']);
  assert.deepEqual(robin.skin, { png: defaultSkin('noor'), variant: 'slim' });
  await page.click('[data-key=defaults] .sk-head');
  await launcher.restart();
  await launcher.goTo('skins');
  await launcher.expectTexts(`.collapsed ${WORN}`, ['Noor']);
  await launcher.expectTexts(YOURS, ['Remove', 'Current skin']);
});

test('without a profile skins can be dropped and kept, but not worn', async (t) => {
  const launcher = await startLauncher(t);
  const { page, machine } = launcher;
  await launcher.goTo('skins');
  await launcher.expectTexts('.sk-notice', ['Add an account first (Account tab).']);
  await launcher.settled();

  const dataTransfer = await page.evaluateHandle(
    (bytes) => {
      const transfer = new DataTransfer();
      for (const name of ['notes.txt', 'Loud.PNG'])
        transfer.items.add(new File([new Uint8Array(bytes)], name));
      return transfer;
    },
    [...skinPng(1)],
  );
  await page.dispatchEvent(ZONE, 'dragover', { dataTransfer });
  await page.dispatchEvent(`${ZONE}.over`, 'drop', { dataTransfer });
  await page.waitForSelector('.toast.err:text-is("notes.txt is not a PNG file")');
  await launcher.expectTexts(YOURS, ['Loud']);

  const { x, y } = await page.locator(`${ZONE} .t`).boundingBox();
  await launcher.emit('file-drop', { paths: [machine.home.write('Far.png', skinPng(2))], x: 1, y });
  await launcher.emit('file-drop', { paths: [machine.home.write('Near.png', skinPng(3))], x, y });
  await launcher.expectTexts(YOURS, ['Near', 'Loud']);

  await launcher.backend.call('add_offline_account', { name: 'Guest' });
  await launcher.call('screens/accounts/index.js', 'showAccount');
  await page.waitForSelector('.sk-notice:has-text("Offline accounts have no skin.")');
  await page.click(`${card('Loud')} .sk-view`);
  assert.equal(await page.locator('.sk-actions .primary:enabled').count(), 0);
  assert.deepEqual(launcher.callsTo('skin_apply'), []);
});

test('one upload runs at a time, and a late look-up does not undo it', async (t) => {
  const [lookUp, upload] = [gate(), gate()];
  const { machine, launcher, page } = await openSkins(t, (profiles) => {
    const { services } = profiles.machine;
    profiles.wear('Robin', defaultSkin('kai'));
    const release = services.get(SESSION_URL, async ({ url }) => {
      await lookUp;
      release();
      return reply(307, '', { location: url });
    });
    services.post(SKINS_URL, () => upload.then(() => ({})));
  });
  await page.click(`${card('Ari')} .primary`);
  await page.click(`${card('Zuri')} .primary`);
  upload.open();
  await launcher.expectTexts(WORN, ['Ari']);
  lookUp.open();
  await launcher.settled();
  await launcher.expectTexts(WORN, ['Ari']);
  assert.equal(machine.services.requestsTo(SKINS_URL).length, 1);

  machine.services.post(SKINS_URL, reply(400, 'No.'));
  await page.click(`${card('Zuri')} .primary`);
  await launcher.expectStatus('Mojang refused the skin (400 Bad Request). No.');
  await launcher.expectTexts(WORN, ['Ari']);
});

test('figures take each face from its place, and the default skins are whole', async (t) => {
  const launcher = await startLauncher(t);
  /** The pixels of a view at one pixel a unit, as rows of [red, green, blue, alpha]. */
  const draw = (src, view, slim) =>
    launcher.page.evaluate(
      async ([src, view, slim]) => {
        const { loadImage, drawSkin, drawBackView } = await import('/screens/skins/figure.js');
        const canvas = document.createElement('canvas');
        const skin = await loadImage(src);
        if (view === 'front') drawSkin(canvas, skin, slim, 1);
        else drawBackView(canvas, skin, slim, null, 1);
        const pixel = (x, y) => [...canvas.getContext('2d').getImageData(x, y, 1, 1).data];
        return [...Array(32).keys()].map((y) => [...Array(16).keys()].map((x) => pixel(x, y)));
      },
      [src, view, slim],
    );

  // Each pixel's colour tells where it lies in the texture.
  const isSecondLayer = (x, y) => (y < 48 ? y >= 32 : x < 16 || x >= 48);
  const map = (height, withSecondLayer) =>
    pngDataUrl(
      png(64, height, (x, y) => [x, y, 0, withSecondLayer || !isSecondLayer(x, y) ? 255 : 0]),
    );
  // Across the shoulders: the texture's x of each of the 16 columns.
  for (const [src, view, slim, expected] of [
    [map(64), 'front', false, '44 45 46 47 20 21 22 23 24 25 26 27 36 37 38 39'],
    [map(64), 'back', false, '44 45 46 47 32 33 34 35 36 37 38 39 52 53 54 55'],
    [map(64), 'front', true, '0 44 45 46 20 21 22 23 24 25 26 27 36 37 38 0'],
    [map(64), 'back', true, '0 43 44 45 32 33 34 35 36 37 38 39 51 52 53 0'],
    [map(64, true), 'back', true, '0 59 60 61 32 33 34 35 36 37 38 39 51 52 53 0'],
    [map(32), 'front', false, '44 45 46 47 20 21 22 23 24 25 26 27 47 46 45 44'],
    [map(32), 'back', false, '55 54 53 52 32 33 34 35 36 37 38 39 52 53 54 55'],
  ]) {
    const rows = await draw(src, view, slim);
    assert.equal(rows[8].map(([x]) => x).join(' '), expected, `${view}, slim: ${slim}`);
  }

  const skins = await launcher.call('screens/skins/default-skins.js', 'loadDefaultSkins');
  for (const { name, variant, image, data, hash } of skins) {
    const entry = await launcher.backend.call('skin_add_data', { data, name });
    assert.deepEqual([entry.id, entry.variant, entry.existed], [hash, variant, false]);
    for (const view of ['front', 'back']) {
      const opaque = (await draw(image, view, variant === 'slim'))
        .flat()
        .filter((p) => p[3] === 255);
      assert.equal(opaque.length, variant === 'slim' ? 328 : 352, `${name}, ${view}`);
    }
  }
  assert.equal(skins.length, 9);
});
