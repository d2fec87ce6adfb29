import assert from 'node:assert/strict';
import { test } from 'node:test';

import { CLIENT_ID } from '../support/fakes/microsoft.js';
import { eventually, startLauncher } from '../support/page.js';

test('the General page stores memory, Java and a client ID that it never shows', async (t) => {
  const launcher = await startLauncher(t);
  const { page, machine } = launcher;
  await launcher.goTo('settings');
  await page.waitForSelector('#loginNote');
  await launcher.goToSettings('general');
  await eventually(() => page.inputValue('#gMax'), '2048');
  await page.fill('#gMax', '4096');
  launcher.dialogAnswers.push('/usr/bin/java');
  await page.click('#gBrowse');
  await eventually(() => page.inputValue('#gJava'), '/usr/bin/java');
  await page.click('#gSave');
  await launcher.expectStatus('Settings saved');

  await page.click('#clientSave');
  await launcher.expectStatus('Paste a client ID first, or use the Orvel default.');
  await page.fill('#clientId', ` ${CLIENT_ID} `);
  await page.click('#clientSave');
  await launcher.expectTexts('#clientState', ['Using your own Azure app. The ID stays hidden.']);
  assert.equal(await page.inputValue('#clientId'), '');
  assert.deepEqual(machine.data.json('settings.json'), {
    default_min_mem_mb: 512,
    default_max_mem_mb: 4096,
    java_path: '/usr/bin/java',
    client_id: CLIENT_ID,
  });
  await page.click('#clientReset');
  await launcher.expectTexts('#clientState', ['Using the Orvel login.']);
});
