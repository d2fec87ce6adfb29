// An instance with 500 mods must open, filter and scroll without a stall that the player sees.
import { sharedBrowser } from '../tests/support/browser.js';
import { Modrinth } from '../tests/support/fakes/modrinth.js';
import { openInstance } from '../tests/support/instance-page.js';
import { writeInstance } from '../tests/support/instances.js';
import { openLauncher } from '../tests/support/page.js';
import { png } from '../tests/support/png.js';
import { report, withMachine } from './support.js';

const COUNT = 500;
const LIMIT_MS = 100;
const ICONS = 'https://cdn.modrinth.com/icons';

const LAYOUTS = {
  modern: { list: '#mRows', filter: '#mSearch', scroller: '#tab-mdetail' },
  classic: {
    list: '#installedList',
    filter: '#installedSearch',
    scroller: '.list:has(#installedList)',
  },
};

/** Each mod has an icon and an update, which makes the largest row there is. */
function writeMods(machine) {
  const modrinth = new Modrinth(machine.services);
  const { folder, game } = writeInstance(machine, 'modded', { loader: 'fabric' });
  machine.services.get(new RegExp(`^${ICONS}/`), png(96, 96));
  const index = Array.from({ length: COUNT }, (_, i) => {
    const { id, project_id, files } = modrinth.addVersion(`project${i}`);
    const [{ filename, url }] = files;
    modrinth.addVersion(project_id, '2.0');
    game.write(`mods/${filename}`, url);
    const title = `Mod ${(i * 7919) % COUNT}`;
    return { project_id, version_id: id, title, filename, icon_url: `${ICONS}/${i}.png` };
  });
  folder.write('mods.json', index);
}

/** Gives the longest task of the page's thread, in processor time: other programs do not count. */
async function longestTaskMs(browser, page, action) {
  await browser.startTracing(page, { categories: ['toplevel'] });
  await action();
  await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn))));
  const { traceEvents } = JSON.parse(await browser.stopTracing());
  const threads = traceEvents.filter(({ args }) => args?.name === 'CrRendererMain');
  const times = traceEvents
    .filter(({ pid, tid }) => threads.some((thread) => thread.pid === pid && thread.tid === tid))
    .map(({ tdur }) => tdur ?? 0);
  const longest = times.reduce((a, b) => Math.max(a, b), 0);
  if (longest === 0) throw new Error('the trace holds no task of the page');
  return longest / 1000;
}

async function scrollThrough(box) {
  for (let top = 0; top < box.scrollHeight; top += box.clientHeight) {
    box.scrollTop = top;
    await new Promise(requestAnimationFrame);
  }
}

async function measure(machine, browser, layout) {
  const { list, filter, scroller } = LAYOUTS[layout];
  writeMods(machine);
  const launcher = await openLauncher(machine, { settings: { instancePage: { layout } } });
  const { page } = launcher;
  const drawn = (title) =>
    page.waitForSelector(`${list} > :has(.t:text-is("${title}")) [title="Update to 2.0"]`);
  const steps = {
    opening: () => openInstance(launcher, 'modded').then(() => drawn('Mod 0')),
    filtering: async () => {
      for (const text of ['m', 'mod 1', 'mod 12', '']) await page.fill(filter, text);
      await drawn('Mod 0');
    },
    scrolling: () =>
      page
        .locator(scroller)
        .evaluate(scrollThrough)
        .then(() => drawn('Mod 99')),
  };
  for (const [name, step] of Object.entries(steps)) {
    const ms = await longestTaskMs(browser, page, step);
    report(`longest task, ${name} ${COUNT} mods on the ${layout} page`, ms, LIMIT_MS, ' ms');
  }
}

const { browser } = await sharedBrowser();
try {
  for (const layout of Object.keys(LAYOUTS))
    await withMachine((machine) => measure(machine, browser, layout));
} finally {
  await browser.close();
}
