import { test } from 'node:test';

import { writeInstance } from '../support/instances.js';
import { Machine } from '../support/machine.js';
import { openWindow } from '../support/window.js';

test("the keyboard opens an instance's menu, and stays with the instance when it moves", async (t) => {
  const machine = await Machine.start(t);
  for (const id of ['a', 'b']) writeInstance(machine, id);
  const window = await openWindow(machine, { settings: { home: { startTab: 'instances' } } });
  await window.evaluate(() => document.querySelector('.card[data-id="b"]').focus());
  await window.press('Menu');
  await window.locate('#ctx');
  // The third entry makes it a favourite, and favourites come first.
  await window.press('Tab', 'Tab', 'Tab', 'Return');
  await window.waitInPage(() => document.activeElement.matches('.card[data-id="b"]:first-child'));
});
