import assert from 'node:assert/strict';
import { test } from 'node:test';

import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { eventually, openLauncher } from '../support/page.js';
import { makePlayable, runningGame } from '../support/play.js';

const at = (time) => Date.parse(time) / 1000;

const heights = (page) =>
  page.$$eval('#stChart .bar', (bars) => bars.map((bar) => Number(bar.getAttribute('height'))));

test('sessions count in their local week, across a change of the clocks', async (t) => {
  const machine = await Machine.start(t);
  const played = at('2025-04-08T12:00+02:00');
  writeInstance(machine, 'a', { name: 'Alpha', played_secs: 3600 });
  writeInstance(machine, 'b', { name: 'Beta', played_secs: 36_000, last_played: played });
  machine.config.write('stats.json', {
    version: 1,
    sessions: [
      { id: 'a', start: at('2025-03-16T23:59+01:00'), secs: 900 },
      { id: 'a', start: at('2025-03-30T23:30+02:00'), secs: 3600 },
      { id: 'b', start: at('2025-03-31T00:00+02:00'), secs: 7200 },
      { id: 'b', start: played, secs: 30 },
      null,
    ],
  });
  const launcher = await openLauncher(machine, {
    browser: { timezoneId: 'Europe/Berlin' },
    beforeLoad: ({ page }) => page.clock.setFixedTime('2025-04-09T12:00+02:00'),
  });
  const { page } = launcher;
  await launcher.goTo('stats');
  await launcher.expectTexts('.st-row > :not(div)', [
    ...['Beta', '10h 0m', '4/8/2025'],
    ...['Alpha', '1h 0m', '–'],
  ]);
  await page.selectOption('#stRange', '4');
  await launcher.expectTexts('.stat-card .v', ['11h 0m', '1m', '45m', '3']);
  await launcher.expectTexts('#stChart text', [
    ...['0h', '0.5h', '1h', '1.5h', '2h'],
    ...['3/17', '3/24', '3/31', '4/7'],
  ]);
  assert.deepEqual(await heights(page), [0, 80, 160, 2]);
  assert.equal((await launcher.texts('#stChart title'))[1], '3/24/2025: 1h 0m');

  await page.selectOption('#stInst', 'a');
  await launcher.expectTexts('.stat-card .v', ['1h 0m', '0m', '15m', '1']);
  await page.selectOption('#stRange', '26');
  await page.setViewportSize({ width: 400, height: 640 });
  const dates = async () => (await launcher.texts('#stChart text')).slice(5);
  await eventually(dates, ['10/14', '11/18', '12/23', '1/27', '3/3', '4/7']);

  await launcher.backend.call('delete_instance', { id: 'a' });
  await launcher.goTo('stats');
  await launcher.expectTexts('#stInst :checked, .st-row b', ['All instances', 'Beta']);
});

test('a game that ends shows in the chart', async (t) => {
  const machine = await Machine.start(t);
  makePlayable(machine);
  writeInstance(machine, 'a');
  const launcher = await openLauncher(machine);
  await launcher.page.click('#homeRecent .play');
  await launcher.expectStatus('a is running');
  const since = Date.now();
  await launcher.goTo('stats');
  await launcher.expectTexts('.stat-card .v', ['0m', '0m', '0m', '0']);
  const game = await runningGame(machine, 'a');
  // A session of less than a second is not recorded.
  await eventually(() => Date.now() - since > 1000, true);
  game.exit(0);
  await launcher.expectTexts('.stat-card:is(:first-child, :last-child) .v', ['1m', '1']);
  assert.equal((await heights(launcher.page)).filter((height) => height >= 2).length, 1);
});
