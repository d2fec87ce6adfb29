import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PROFILE_URL } from '../support/fakes/microsoft.js';
import { Profiles } from '../support/fakes/profiles.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher, startLauncher } from '../support/page.js';
import { capePng, png } from '../support/png.js';
import { reply } from '../support/services.js';

const CUSTOM = '[data-key=customCapes] .sk-name';
const SAVE = '#ceBody .row .primary';
const LETTERS = { '00000000': '.', '8b5cf6ff': 'v', ef4444ff: 'r', '0000ffff': 'b' };
const card = (name) => `.cape-card:has(.sk-name:text-is("${name}"))`;

/** A rectangle of a canvas as rows of letters, one for each colour. */
async function pixels(page, [x, y, width, height], selector = '#ceCanvas') {
  const data = await page.$eval(
    selector,
    (canvas, area) => [...canvas.getContext('2d').getImageData(...area).data],
    [x, y, width, height],
  );
  const colors = Buffer.from(data).toString('hex').match(/.{8}/g);
  const letters = colors.map((color) => LETTERS[color] ?? '?').join('');
  return letters.match(new RegExp(`.{${width}}`, 'g'));
}

/** Presses at the first of the texture's pixels, and moves through the others in one jump each. */
async function stroke(page, ...points) {
  const box = await page.locator('#ceCanvas').boundingBox();
  const move = ([x, y]) =>
    page.mouse.move(box.x + ((x + 0.5) * box.width) / 64, box.y + ((y + 0.5) * box.height) / 32);
  await move(points[0]);
  await page.mouse.down();
  for (const point of points.slice(1)) await move(point);
  await page.mouse.up();
}

async function openEditor(t) {
  const launcher = await startLauncher(t);
  await launcher.goTo('skins');
  await launcher.page.waitForSelector('.cape-add');
  await launcher.settled();
  await launcher.page.click('text=Create cape');
  await launcher.page.waitForSelector('#ceCanvas');
  return { launcher, page: launcher.page };
}

test('an owned cape is previewed, worn, taken off and copied into the editor', async (t) => {
  const machine = await Machine.start(t);
  const profiles = new Profiles(machine);
  profiles.signedIn('Robin');
  const sky = profiles.giveCape('Robin', 'Sky', capePng(), 'ACTIVE');
  const isOutside = (x, y) => x >= 2 && x < 22 && y >= 2 && y < 34;
  const fine = png(128, 64, (x, y) => (isOutside(x, y) ? [0, 0, 255, 255] : [0, 0, 0, 0]));
  const sea = profiles.giveCape('Robin', 'Sea', fine);
  const mend = machine.services.get(PROFILE_URL, reply(429));
  const launcher = await openLauncher(machine);
  const { page } = launcher;
  await launcher.goTo('skins');
  await page.waitForSelector('.sk-hint:has-text("Mojang is limiting requests")');
  await launcher.settled();
  mend();
  await page.click('button:text-is("Try again")');
  await launcher.expectTexts('.cape-card.in-use.selected .sk-name', ['Sky']);

  await page.click(`${card('Sea')} .sk-view`);
  await page.waitForSelector('.cp-text >> text=Selected cape');
  const back = '.cape-preview canvas:nth-of-type(2)';
  await eventually(() => pixels(page, [17, 143, 62, 1], back), [`.${'b'.repeat(60)}.`]);
  await page.click(`${card('Sea')} .primary`);
  await launcher.expectTexts('.cape-card.in-use .sk-name', ['Sea']);
  assert.deepEqual([sky.state, sea.state], ['INACTIVE', 'ACTIVE']);
  await page.click(`${card('No cape')} .primary`);
  await launcher.expectTexts('.cape-card.in-use .sk-name', ['No cape']);
  assert.equal(sea.state, 'INACTIVE');

  await page.click(`${card('Sea')} >> text=Edit a copy`);
  await page.waitForSelector('#ceCanvas');
  assert.deepEqual(await pixels(page, [0, 16, 12, 2]), ['.bbbbbbbbbb.', '............']);
  await page.click(SAVE);
  await launcher.expectTexts(CUSTOM, ['Sea']);
});

test('the tools paint only what the game uses, and every step can be undone', async (t) => {
  const { page } = await openEditor(t);
  const corner = () => pixels(page, [0, 0, 8, 5]);
  await stroke(page, [1, 1], [7, 4]);
  await page.selectOption('#ceSize', '2');
  await page.click('.ce-sw[title="#ef4444"]');
  await stroke(page, [1, 1]);
  const drawn = ['.r......', 'rr......', '..vv....', '....vv..', '......vv'];
  assert.deepEqual(await corner(), drawn);

  await page.keyboard.press('e');
  await stroke(page, [3, 3]);
  assert.equal((await corner())[2], '........');
  await page.keyboard.press('Control+z');
  assert.deepEqual(await corner(), drawn);
  await page.keyboard.press('Control+Shift+Z');
  assert.equal((await corner())[2], '........');

  await page.keyboard.press('i');
  await stroke(page, [7, 4]);
  await stroke(page, [40, 20]);
  assert.equal(await page.inputValue('#ceColor'), '#8b5cf6');
  await page.press('#ceName', 'e');
  assert.equal(await page.textContent('#ceTools .active'), 'Pick color');

  await page.click('.ce-clear');
  await page.click('[data-tool=fill]');
  await stroke(page, [40, 20]);
  await stroke(page, [5, 5]);
  assert.deepEqual(await pixels(page, [0, 0, 64, 32]), [
    `.${'v'.repeat(20)}`.padEnd(64, '.'),
    ...Array(16).fill('v'.repeat(22).padEnd(64, '.')),
    ...Array(15).fill('.'.repeat(64)),
  ]);
  await eventually(() => pixels(page, [0, 0, 2, 1], '#cePrevFlat'), ['vv']);

  const undoable = await page.evaluate(() => {
    const [clear, undo] = ['.ce-clear', '#ceUndo'].map((s) => document.querySelector(s));
    for (let step = 0; step < 61; step++) clear.click();
    let count = 0;
    for (; !undo.disabled; count++) undo.click();
    return count;
  });
  assert.equal(undoable, 60);
  await stroke(page, [5, 5]);
  assert.ok(await page.isDisabled('#ceRedo'));
});

test('a drawing is saved, edited, exported and imported again with the same pixels', async (t) => {
  const { launcher, page } = await openEditor(t);
  const whole = () => pixels(page, [0, 0, 64, 32]);
  const edit = async (name) => {
    await page.click(`${card(name)} >> text=Edit`);
    await page.waitForSelector('#ceCanvas');
  };
  await stroke(page, [15, 5], [20, 12]);
  await page.click(SAVE);
  await page.waitForSelector('.toast.err:text-is("Draw something on the outside first")');
  await stroke(page, [2, 2], [9, 15]);
  for (let time = 0; time < 2; time++) {
    await page.keyboard.press('Escape');
    await launcher.confirm(false);
  }
  await page.click(SAVE);
  await launcher.expectTexts('.cape-card.selected .sk-name', ['My cape']);

  await edit('My cape');
  await page.click('.ce-sw[title="#ef4444"]');
  await stroke(page, [9, 2], [2, 15]);
  const drawn = await whole();
  await page.click(SAVE);
  await edit('My cape');
  await page.fill('#ceName', 'Cross');
  await page.click(SAVE);
  await launcher.expectTexts(CUSTOM, ['Cross']);

  const file = launcher.machine.home.path('Exported.png');
  launcher.dialogAnswers.push(file, [file]);
  await page.click(`${card('Cross')} >> text=Export`);
  await launcher.expectStatus('Cape exported');
  await page.click(`${card('Cross')} .del`);
  await launcher.confirm();
  await launcher.expectTexts(CUSTOM, []);
  await page.click('.dropzone.compact');
  await page.click(`${card('Exported')} [title="Rename cape"]`);
  await launcher.answerPrompt('Back again');
  launcher.dialogAnswers.push([file]);
  await page.click('.dropzone.compact');
  await page.waitForSelector('.toast:text-is(\'"Back again" is already in your capes\')');
  await edit('Back again');
  assert.deepEqual(await whole(), drawn);
  await page.click('#ceBody >> text=Cancel');
  await page.waitForSelector('#capeEditor', { state: 'hidden' });
});
