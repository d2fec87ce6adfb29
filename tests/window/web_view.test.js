import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { test } from 'node:test';

import { Machine, descendants } from '../support/machine.js';
import { waitFor } from '../support/wait.js';
import { openWindow, startWindow } from '../support/window.js';

/** Lays an element over the page, as `#probe`. */
const addProbe = (window, tag, properties) =>
  window.evaluate(
    (tag, properties) => {
      document.querySelector('#probe')?.remove();
      const probe = Object.assign(document.createElement(tag), { id: 'probe' }, properties);
      probe.style = 'position: fixed; inset: 200px; z-index: 999';
      probe.onclick = probe.oncontextmenu = () => void probe.toggleAttribute('data-used', true);
      document.body.append(probe);
    },
    tag,
    properties,
  );

async function clickProbe(window, options) {
  await window.click('#probe', options);
  await window.waitInPage(() => document.querySelector('#probe[data-used]') !== null);
}

test('the page goes to no other origin', async (t) => {
  const window = await startWindow(t);
  const { services } = window.machine;
  services.get('http://other.example/', '<p>elsewhere');
  for (const target of ['_self', '_blank']) {
    await addProbe(window, 'a', { href: 'http://other.example/', target });
    await clickProbe(window);
  }
  await addProbe(window, 'iframe', { src: 'http://other.example/' });
  await window.evaluate(() => window.orvel.version());
  await window.evaluate(() => void (location.href = 'orvel://other/index.html'));

  // A request that is made after all of these arrives, and theirs have not.
  services.get('http://other.example/picture', '');
  await addProbe(window, 'img', { src: 'http://other.example/picture' });
  await waitFor(() => services.requestsTo('/picture').length > 0);
  assert.equal(services.requestsTo('other.example').length, 1);
  assert.equal(await window.evaluate(() => location.href), 'orvel://localhost/index.html');
});

test('the page runs in a sandbox, and comes back when its process dies', async (t) => {
  const window = await startWindow(t);
  const { config } = window.machine;
  const webProcess = descendants(window.process.pid).find((pid) =>
    fs.readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProc'),
  );
  assert.ok(config.exists('settings.json'));
  assert.ok(fs.existsSync(`/proc/${webProcess}/root/usr`));
  assert.ok(!fs.existsSync(`/proc/${webProcess}/root${config.path('settings.json')}`));

  // A page that starts without settings stores the defaults.
  fs.rmSync(config.path('settings.json'));
  process.kill(webProcess, 'SIGKILL');
  await waitFor(() => config.exists('settings.json'));
});

test('text fields have undo and a menu, and the rest of the page has no menu', async (t) => {
  const window = await startWindow(t);
  const menus = async () => (await window.desktop.windows('--class', 'orvel')).length - 1;
  await addProbe(window, 'div');
  await clickProbe(window, { button: 3 });

  // An open menu would swallow this click and these keys.
  await addProbe(window, 'textarea');
  await clickProbe(window);
  const reads = (text) =>
    window.waitInPage((text) => document.querySelector('#probe').value === text, text);
  await window.type('abc');
  await reads('abc');
  await window.press('ctrl+z');
  await reads('');
  await window.press('ctrl+shift+z');
  await reads('abc');
  assert.equal(await menus(), 0);
  await window.click('#probe', { button: 3 });
  await waitFor(async () => (await menus()) === 1);
});

test("the page gets the user's language and zoom, and errors as text", async (t) => {
  const machine = await Machine.start(t);
  machine.env.LANG = 'de_AT.UTF-8';
  const window = await openWindow(machine);
  assert.equal(await window.evaluate(() => navigator.language), 'de-AT');
  assert.equal(await window.evaluate(() => window.orvel.updater), undefined);
  await window.evaluate(() => window.orvel.setZoom(2));
  await window.waitInPage(() => innerWidth === 490);

  const name = 'ü\0"\u2028😀';
  const error = await window.evaluate((name) => window.orvel.invoke(name).catch((e) => e), name);
  assert.equal(error, `command ${name} not found`);
});

/** Runs in the page: the faces that the page declares, and the width of a line in each family. */
function fontsOfPage(...families) {
  const width = (family) => {
    const line = Object.assign(document.createElement('span'), {
      textContent: 'Welcome back, Steve',
    });
    line.style = `position: fixed; font: 20px ${family}; white-space: nowrap`;
    document.body.append(line);
    const { width } = line.getBoundingClientRect();
    line.remove();
    return width;
  };
  return { faces: [...document.fonts].map((face) => face.family), widths: families.map(width) };
}

/** Puts a copy of a font of the system, under another family name, among the user's fonts. */
function installFont(machine, file, family) {
  const copy = machine.home.write('.local/share/fonts/renamed.ttf');
  const rename = `import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
for record in font['name'].names:
    if record.nameID in (1, 4, 16):
        record.string = sys.argv[3]
    if record.nameID == 6:
        record.string = sys.argv[3].replace(' ', '')
font.save(sys.argv[2])`;
  execFileSync('python3', ['-c', rename, file, copy, family], { env: machine.env });
}

test("the desktop's interface font stands in for Windows' where that is missing", async (t) => {
  const window = await startWindow(t);
  const { faces, widths } = await window.evaluate(fontsOfPage, '"Segoe UI"', 'system-ui', 'serif');
  assert.deepEqual(faces, ['Segoe UI']);
  assert.equal(widths[0], widths[1]);
  assert.notEqual(widths[0], widths[2]);
  await window.close();

  const machine = await Machine.start(t);
  installFont(machine, '/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf', 'Segoe UI');
  const installed = await openWindow(machine);
  const fonts = await installed.evaluate(fontsOfPage, '"Segoe UI"', '"DejaVu Sans Mono"', 'serif');
  assert.deepEqual(fonts.faces, []);
  assert.equal(fonts.widths[0], fonts.widths[1]);
  assert.notEqual(fonts.widths[0], fonts.widths[2]);
});

/** How far the colours of a part of the window's picture stray from their mean, from 0 to 1. */
function unevenness(file, { x, y, width, height }) {
  const crop = `${width}x${height}+${x}+${y}`;
  const args = [
    file,
    '-crop',
    crop,
    '-colorspace',
    'gray',
    '-format',
    '%[fx:standard_deviation]',
    'info:',
  ];
  return Number(execFileSync('convert', args, { encoding: 'utf8' }));
}

test('the navigation blurs a background that shows behind it', async (t) => {
  const window = await startWindow(t);
  await window.evaluate(() => {
    document.body.classList.add('has-bg');
    document.querySelector('#bgfx').style.background =
      'repeating-linear-gradient(45deg, #f00 0 10px, #0f0 10px 20px, #00f 20px 30px)';
    // As a background image with the default opacity of the surfaces sets them.
    document.documentElement.style.setProperty('--glass', '10px');
    document.documentElement.style.setProperty('--surface-a', '85%');
  });
  const file = window.machine.tmp.path('window.png');
  await window.screenshot(file);
  const nav = await window.evaluate(() => {
    const { x, bottom, width } = document.querySelector('#nav').getBoundingClientRect();
    return { x: x + 8, y: bottom - 150, width: width - 16, height: 60 };
  });
  const beside = { ...nav, x: nav.x + 300 };
  assert.ok(unevenness(file, beside) > 0.2, 'the stripes show where nothing covers them');
  assert.ok(unevenness(file, nav) < 0.015, 'the navigation blurs them');
});
