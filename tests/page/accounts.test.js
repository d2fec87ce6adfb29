import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Microsoft } from '../support/fakes/microsoft.js';
import { Profiles } from '../support/fakes/profiles.js';
import { Keyring } from '../support/keyring.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher } from '../support/page.js';
import { png } from '../support/png.js';

test('sign in with a device code, add an offline account, switch and remove them', async (t) => {
  const machine = await Machine.start(t);
  const keyring = await Keyring.start(machine);
  const microsoft = new Microsoft(machine);
  const launcher = await openLauncher(machine);
  const { page } = launcher;
  await page.click('#avatar[title="No account yet"]');
  await page.click('#accPop >> text=+ Add Microsoft account');
  await launcher.expectTexts('#loginCode', ['ABCD1234']);
  await page.click('text=Copy code');
  await launcher.expectStatus('Code copied');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'ABCD1234');
  await page.click('text=Open page');
  await eventually(() => machine.opened, ['https://www.microsoft.com/link']);
  const player = microsoft.confirm('Alex');
  await launcher.expectStatus('Account added');
  await launcher.expectTexts('#homeTitle', ['Welcome back, Alex']);
  await page.waitForSelector('#avatar img.head');
  assert.equal(keyring.token(`ms-refresh-token-${player.uuid}`), player.refreshToken);

  await page.click('#avatar');
  await page.click('#accPop >> text=+ Add offline account');
  await page.fill('#offlineName', 'not valid');
  await page.click('#offlineAdd');
  await page.waitForSelector('#offlineDialog :text("A player name has 3 to 16 letters")');
  await page.fill('#offlineName', 'Steve');
  assert.equal(await page.isVisible('.dialog-error'), false);
  await page.press('#offlineName', 'Enter');
  await page.click('#avatar[title="Steve: switch account"]');
  await page.click('.ap-row:has-text("Alex")');
  await launcher.expectTexts('.ap-row:has(.ap-radio.on)', ['Alex']);

  const written =
    machine.home
      .files()
      .map((file) => machine.home.read(file))
      .join() + launcher.backend.stderr;
  assert.deepEqual(
    microsoft.secrets.filter((secret) => written.includes(secret)),
    [],
  );

  await page.click('.ap-row:has-text("Alex") [title=Remove]');
  await launcher.expectTexts('#confirmTitle', ['Remove "Alex"?']);
  await launcher.confirm();
  await launcher.expectTexts('#accountList .t', ['Steve']);
  assert.deepEqual(keyring.entries(), {});
  await page.click('#avatar');
  await page.click('text=Manage accounts');
  await page.click('#accountList [title=Remove]');
  await launcher.confirm();
  await launcher.expectTexts('#avatar, #homeTitle', ['?', 'Welcome back']);
});

test('closing the sign-in dialog leaves the sign-in running', async (t) => {
  const machine = await Machine.start(t);
  const microsoft = new Microsoft(machine);
  const launcher = await openLauncher(machine);
  await launcher.goTo('settings');
  await launcher.page.click('#addMs');
  await launcher.page.waitForSelector('#loginDialog');
  await launcher.page.keyboard.press('Escape');
  await launcher.page.waitForSelector('#loginDialog', { state: 'hidden' });
  microsoft.confirm('Alex');
  await launcher.expectTexts('#accountList :is(.t, .chip)', ['Alex', 'In use']);
});

test("an account's face is cut from its skin, with the hat on top", async (t) => {
  const machine = await Machine.start(t);
  const profiles = new Profiles(machine);
  const [face, hat, clear] = [
    [200, 0, 0, 255],
    [0, 0, 200, 255],
    [0, 0, 0, 0],
  ];
  const paint = (x, y) => (x === 40 && y === 8 ? hat : x >= 8 && x < 16 && y >= 8 ? face : clear);
  profiles.wear(profiles.signedIn('Alex').name, png(64, 64, paint));
  const { page } = await openLauncher(machine);
  const pixels = await page.locator('#avatar img').evaluate(async (image) => {
    await image.decode();
    const context = new OffscreenCanvas(64, 64).getContext('2d');
    context.drawImage(image, 0, 0);
    return [7, 8, 63].map((at) => [...context.getImageData(at, at, 1, 1).data]);
  });
  assert.deepEqual(pixels, [hat, face, face]);
});
