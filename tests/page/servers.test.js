import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { dependsOn, Modrinth } from '../support/fakes/modrinth.js';
import { PURPUR_API } from '../support/fakes/purpur.js';
import { freePort, HostedServer, offerServers } from '../support/hosting.js';
import { isRunning, Machine, needsSamples, samplesDir } from '../support/machine.js';
import { eventually, openLauncher } from '../support/page.js';
import { reply } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';

async function openServers(t, options) {
  const machine = await Machine.start(t);
  const offers = offerServers(machine);
  const launcher = await openLauncher(machine, options);
  const { page, backend } = launcher;
  const press = (name, root = '#srvRoot') =>
    page.locator(root).getByRole('button', { name, exact: true }).first().click();
  return {
    ...offers,
    machine,
    launcher,
    page,
    press,
    control: (label) =>
      page.locator('.srv-field', { hasText: label }).first().locator('input, select'),
    expectState: (label) => launcher.expectTexts('.srv-badge', [label]),
    async send(line) {
      await page.fill('.srv-cmdrow input', line);
      await page.keyboard.press('Enter');
    },
    /** Makes a server that is ready to start, and opens its page. */
    async manage(fields) {
      const server = await (await HostedServer.create(machine, backend, fields)).prepare();
      await launcher.goTo('servers');
      await page.click('.srv-name');
      await page.waitForSelector('.srv-log .orvel');
      return server;
    },
  };
}

test('a server is created, run, changed, killed and deleted', async (t) => {
  const { machine, launcher, page, press, control, expectState, send, jar } = await openServers(t);
  const rest = gate();
  machine.services.get(/paper-1\.21\.1-11\.jar$/, (_, response) => {
    // A trickle, since progress is reported only as bytes arrive.
    let sent = 0;
    response.writeHead(200, { 'content-length': jar.length });
    const trickle = setInterval(() => response.write(jar.subarray(sent, ++sent)), 50).unref();
    rest.then(() => (clearInterval(trickle), response.end(jar.subarray(sent))));
  });
  await launcher.goTo('servers');
  await press('+ New server', '.srv-empty');
  await page.fill('#srvNewName', ' Play ');
  await page.click('#srvNewCreate');
  await page.locator('.srv-card .srv-progress', { hasText: /Paper 1\.21\.1 · \d+%/ }).waitFor();
  rest.open();
  await launcher.expectStatus('Created "Play"');
  const [view] = await launcher.backend.call('server_list');
  const server = new HostedServer(machine, launcher.backend, view);

  await press('← Servers');
  await press('Start');
  await launcher.expectStatus('Accept the Minecraft EULA first');
  await press('Read the EULA');
  await waitFor(() => machine.opened.at(-1)?.endsWith('/eula'));
  await press('I accept the EULA');
  await launcher.expectTexts('.srv-eula', []);
  const port = await freePort();
  await press('Settings');
  await control('Port').fill(String(port));
  await press('Save');
  await launcher.expectStatus('Saved');
  await press('Copy');
  await launcher.expectStatus('Address copied');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), `localhost:${port}`);

  await press('Console');
  await press('Start');
  await launcher.expectStatus('Play is running');
  for (const line of ['join Alex', '/join Sam']) await send(line);
  await launcher.expectTexts('.srv-players', ['2 players online: Alex, Sam']);
  await send('leave Alex');
  await launcher.expectTexts('.srv-players', ['1 players online: Sam']);
  await launcher.expectTexts('.srv-log .cmd', ['> join Alex', '> join Sam', '> leave Alex']);
  for (const key of ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown'])
    await page.keyboard.press(key);
  assert.equal(await page.inputValue('.srv-cmdrow input'), '/join Sam');
  // Drawn anew, the console goes on from there.
  await press('Settings');
  await press('Console');
  await page.press('.srv-cmdrow input', 'ArrowUp');
  assert.equal(await page.inputValue('.srv-cmdrow input'), 'join Alex');

  await press('Settings');
  await press('Delete server');
  await launcher.expectStatus('Stop the server first');
  await press('Stop');
  await launcher.expectStatus('Play stopped');
  await page.selectOption('.srv-settings .actions select', '1.21');
  await press('Change version');
  await launcher.confirm();
  await launcher.expectStatus('Play now uses Minecraft 1.21');
  await launcher.expectTexts('.dh-info > p', ['Paper 1.21 · Build 11']);

  await press('Console');
  await page.waitForSelector('.srv-log .cmd');
  await press('Start');
  await expectState('Running');
  await launcher.expectTexts('.srv-log .cmd', []);
  await send('hang');
  await page.waitForSelector('.srv-log .cmd');
  await press('Stop');
  await launcher.expectTexts('.srv-head .actions button', ['Force stop']);
  await press('Force stop');
  await expectState('Stopped');

  await press('Files');
  await press('Open', '.srv-file:has-text("Plugins folder")');
  await waitFor(() => machine.opened.at(-1) === server.data.path('plugins'));
  await press('Settings');
  await press('Delete server');
  await launcher.confirm();
  await launcher.expectTexts('.srv-empty-title', ['No servers yet']);
  assert.ok(!server.folder.exists());
});

test('the new-server dialog shows the versions of the software that is chosen now', async (t) => {
  const { machine, launcher, page, press } = await openServers(t);
  const held = gate();
  machine.services.get(PURPUR_API, () => held.then(() => reply(503)));
  await launcher.goTo('servers');
  await press('+ New server');
  await page.selectOption('#srvNewSoft', 'purpur');
  assert.ok(await page.isDisabled('#srvNewCreate'));
  await page.selectOption('#srvNewSoft', 'folia');
  held.open();
  await launcher.backend.error('server_versions', { software: 'purpur' });
  await page.fill('#srvNewName', '  ');
  await page.click('#srvNewCreate');
  await launcher.expectTexts('#srvNewErr', ['Enter a name for the server']);
  await launcher.expectTexts('#srvNewVer option', ['1.21.1', '1.21', '1.20.1']);
  await page.selectOption('#srvNewSoft', 'purpur');
  await launcher.expectTexts('#srvNewErr', ['api.purpurmc.org answered with HTTP 503']);

  machine.services.get(/fill-data/, 'forged');
  await page.selectOption('#srvNewSoft', 'paper');
  await page.fill('#srvNewName', 'Doomed');
  await page.click('#srvNewCreate');
  await launcher.expectStatus(/^The downloaded file is damaged/);
  await launcher.expectTexts('.srv-card', []);
});

test('saving spares what the controls cannot show, and a lost jar can be fetched again', async (t) => {
  const { launcher, press, control, manage, expectState } = await openServers(t);
  const server = await manage({ software: 'vanilla', memoryMb: 1000 });
  await launcher.expectTexts('#srvRoot .m-chip', ['Console', 'Settings', 'Files']);
  const stored = `server-port=${server.port}\ngamemode=1\nmotd=Two\\nlines\npvp=TRUE\n`;
  server.data.write('server.properties', stored);
  await press('Settings');
  await control('Whitelist').check();
  await control('Name').fill('Renamed');
  await press('Save');
  await launcher.expectTexts('.srv-head h2', ['Renamed']);
  await control('Whitelist').uncheck();
  await press('Save');
  await eventually(() => server.data.read('server.properties'), `${stored}white-list=false\n`);
  assert.equal(server.folder.json('server.json').memory_mb, 1000);

  await press('Change version');
  await launcher.expectStatus('This version is already installed');
  fs.rmSync(server.data.path('server.jar'));
  await press('Start');
  await launcher.expectStatus(/^server.jar is missing/);
  await press('Change version');
  await launcher.confirm();
  await launcher.expectStatus('Renamed now uses Minecraft 1.21.1');
  await press('Start');
  await expectState('Running');
  await server.type('exit 7');
  await launcher.expectStatus('Renamed crashed (exit code 7). See the console.');
});

test('plugins are found, installed, updated and removed', async (t) => {
  const { machine, launcher, page, press, manage } = await openServers(t);
  const modrinth = new Modrinth(machine.services);
  const publish = (id, number, fields) =>
    modrinth.addVersion(id, number, { loaders: ['paper'], ...fields });
  publish('core', '1.0');
  publish('maps', '1.0', { dependencies: [dependsOn('core')] });
  publish('dated', '1.0', { game_versions: ['1.8'] });
  const server = await manage();
  await press('Plugins');
  await launcher.expectTexts('.srv-content .m-empty', ['No plugins yet. Add some from Modrinth.']);
  await press('+ Add plugins');
  await page.click('[data-project="maps"]');
  await launcher.expectStatus('Installed Maps, Core');
  await launcher.expectTexts('#srvAddResults button', ['Installed', 'Installed']);
  await page.fill('#srvAddSearch', 'dated');
  await launcher.expectTexts('#srvAddResults', ['Nothing found.']);
  await page.check('#srvAddAny');
  await page.click('[data-project="dated"]');
  await launcher.expectStatus(/^Installed Dated. Dated not listed for Minecraft 1.21.1/);
  // After the title, the backend's text shows as it came, although German has an entry for it.
  publish('bare', '1.0', { files: [] });
  await launcher.call('core/i18n.js', 'setLanguage', 'de');
  await page.fill('#srvAddSearch', 'bare');
  await page.click('[data-project="bare"]');
  await launcher.expectStatus('Bare: The version has no file');
  await launcher.call('core/i18n.js', 'setLanguage', 'en');
  await page.click('#srvAddClose');

  publish('maps', '2.0');
  await press('Check for updates');
  await press('Update to 2.0');
  await launcher.expectStatus('Maps updated');
  await press('Remove', '.srv-content .item:has-text("Dated")');
  await launcher.confirm();
  await launcher.expectTexts('.srv-content .d', [
    '1.0 · core-1.0.jar · needed by another project',
    '2.0 · maps-2.0.jar',
  ]);
  assert.deepEqual(server.data.list('plugins'), ['core-1.0.jar', 'maps-2.0.jar']);
});

test('the console keeps the newest lines, and follows only a reader who is at its end', async (t) => {
  const { launcher, page, manage } = await openServers(t);
  const server = await (await manage()).run();
  const log = page.locator('.srv-log');
  const fromEnd = () => log.evaluate((e) => e.scrollHeight - e.scrollTop - e.clientHeight);
  await server.type('flood 2100');
  // Drawn anew in the middle of the flood, it must neither lose nor repeat a line.
  await page.click('[data-tab="console"]');
  await server.print('a WARN ERROR\na WARN\n');
  await launcher.expectTexts('.srv-log .warn', ['a WARN']);
  await launcher.expectTexts('.srv-log .err', ['a WARN ERROR']);
  assert.deepEqual(await launcher.texts('.srv-log > div'), await server.call('console'));
  assert.ok((await fromEnd()) < 2);

  await log.evaluate((e) => (e.scrollTop -= 200));
  await server.type('say more');
  await page.waitForSelector('.srv-log >> text=[Server] more');
  assert.ok((await fromEnd()) > 220);
  const joined = await launcher.call(
    'screens/servers/log-view.js',
    'joinLines',
    [1, 2, 3],
    [2, 3, 4],
  );
  assert.deepEqual(joined, [1, 2, 3, 4]);
});

test("a real server's log shows its player coming and going", needsSamples, async (t) => {
  const { launcher, manage } = await openServers(t);
  const server = await (await manage()).run();
  const log = fs.readFileSync(`${samplesDir}/server/vanilla-1.21.5.log`, 'utf8');
  const [arrival, departure] = log.split(/(?<=joined the game\r?\n)/);
  await server.print(arrival);
  await launcher.expectTexts('.srv-players', ['1 players online: Extner']);
  await server.print(departure);
  await launcher.expectTexts('.srv-players', ['No players online']);
});

test('two servers run from the list, and closing the launcher stops both', async (t) => {
  const { machine, launcher, press } = await openServers(t, { settings: { language: 'de' } });
  const servers = [];
  for (const fields of [{ name: 'Settings' }, { name: 'Mods', software: 'fabric' }])
    servers.push(await (await HostedServer.create(machine, launcher.backend, fields)).prepare());
  await launcher.goTo('servers');
  for (const { view } of servers) await press('Starten', `.srv-card:has-text("${view.name}")`);
  await launcher.expectTexts('.srv-badge', ['Läuft', 'Läuft']);

  await launcher.restart();
  for (const server of servers) {
    assert.equal(server.data.read('world/level.dat'), 'saved');
    assert.ok(!isRunning(server.pid));
  }
});

test('a long name is told whole on a narrow window', async (t) => {
  const viewport = { width: 640, height: 460 };
  const { machine, launcher, page } = await openServers(t, { browser: { viewport } });
  const name = 'Überlebenswelt mit allen Freunden 2025!!';
  await HostedServer.create(machine, launcher.backend, { name });
  await launcher.goTo('servers');
  assert.equal(await page.getAttribute('.srv-card .srv-name', 'title'), name);
  await page.click('.srv-card .srv-name');
  const heading = page.locator('.srv-head h2');
  await launcher.expectTexts('.srv-head h2', [name]);
  assert.ok(await heading.evaluate((e) => e.scrollWidth <= e.clientWidth));
});
