import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Machine } from '../support/machine.js';
import { openWindow, startWindow } from '../support/window.js';

const size = async (window) => {
  const { width, height } = await window.geometry();
  return `${width} x ${height}`;
};

test('the window moves, resizes, maximises and minimises without a system frame', async (t) => {
  const window = await startWindow(t);
  const { desktop } = window;
  assert.equal(await size(window), '980 x 640');
  const frame = await desktop.run('xprop', '-id', window.id, '_NET_FRAME_EXTENTS');
  assert.match(frame, /= 0, 0, 0, 0$/);

  const before = await window.geometry();
  const title = await window.locate('#titlebar');
  await desktop.drag(title, { x: title.x - 70, y: title.y + 50 }, async () => {
    const { x, y } = await window.geometry();
    return x === before.x - 70 && y === before.y + 50;
  });

  const { x, y } = await window.geometry();
  const hasSize = (wanted) => async () => (await size(window)) === wanted;
  const edge = { x: x + 978, y: y + 300 };
  await desktop.drag(edge, { ...edge, x: edge.x - 80 }, hasSize('900 x 640'));
  await window.waitInPage(() => innerWidth === 900);
  await desktop.drag({ x: x + 897, y: y + 637 }, { x, y }, hasSize('640 x 460'));
  await window.waitInPage(() => innerWidth === 640 && innerHeight === 460);

  await window.click('#max');
  await window.waitForState('maximized');
  await window.waitInPage(() => innerWidth > 980);
  await window.click('#titlebar', { count: 2 });
  await window.waitForState('normal');
  await window.waitInPage(() => innerWidth === 640);
  await window.click('#min');
  await window.waitForState('minimized');
});

test('every way of closing stores a setting that was just changed', async (t) => {
  const machine = await Machine.start(t);
  for (const [way, close] of Object.entries({
    button: (window) => window.click('#close'),
    manager: (window) => window.desktop.run('wmctrl', '-i', '-c', window.id),
    signal: (window) => window.process.kill('SIGINT'),
  })) {
    const window = await openWindow(machine);
    // This starts no timer, so only the closing can store it.
    await window.call('core/settings.js', 'setPath', 'library.tagFilter', way);
    await close(window);
    await window.ended();
    assert.equal(machine.config.json('settings.json').library.tagFilter, way);
  }
});

test('neither a page that hangs nor an open dialog keeps the window from closing', async (t) => {
  const window = await startWindow(t);
  await window.evaluate(() => {
    window.orvel.dialog.open({ title: 'Forgotten' });
    window.orvel.onClosing(() => {
      for (;;);
    });
  });
  await window.desktop.waitForFocus('Forgotten');
  await window.close();
});
