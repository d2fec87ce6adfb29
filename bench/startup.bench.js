// From the start of the process to a drawn library of 100 instances, against an empty WebKitGTK
// window; and what the launcher's processes use of a processor when nothing happens.
import fs from 'node:fs';
import { setTimeout as pause } from 'node:timers/promises';

import { builtProgram } from '../tests/support/backend.js';
import { startDaemon } from '../tests/support/bus.js';
import { Inspector, freeAddress, inspectorEnvironment } from '../tests/support/inspector.js';
import { writeInstance } from '../tests/support/instances.js';
import { descendants } from '../tests/support/machine.js';
import { waitFor } from '../tests/support/wait.js';
import { desktopOf } from '../tests/support/window.js';
import { median, report, reportRatio, withMachine } from './support.js';

const RUNS = 7;
const IDLE_MS = 10_000;

/** Runs in the page. Resolves once a frame with so many of these elements has been drawn. */
async function drawn(selector, count) {
  const frame = () => new Promise(requestAnimationFrame);
  const isThere = () =>
    document.querySelectorAll(selector).length >= count && !document.body.hasAttribute('aria-busy');
  if (!location.href.startsWith('orvel:') && !isThere()) return false;
  while (!isThere()) await frame();
  await frame();
  await frame();
  return true;
}

async function timeStart(machine, program, selector, count) {
  const address = freeAddress();
  const env = { ...machine.env, ...inspectorEnvironment(address) };
  const start = performance.now();
  const child = startDaemon(machine, builtProgram(program), [], env);
  const inspector = await Inspector.connect(address);
  await waitFor(() => inspector.evaluate(drawn, selector, count).catch(() => false), selector);
  const ms = performance.now() - start;
  inspector.close();
  return { ms, child };
}

/** The processor time of a process and all below it, which the system counts in hundredths. */
function processorMs(pid) {
  const ticks = [pid, ...descendants(pid)].flatMap((id) =>
    fs.readFileSync(`/proc/${id}/stat`, 'utf8').split(') ')[1].split(' ').slice(11, 13),
  );
  return 10 * ticks.reduce((sum, count) => sum + Number(count), 0);
}

await withMachine(async (machine) => {
  await desktopOf(machine);
  for (let i = 0; i < 100; i++) writeInstance(machine, `pack-${i}`);
  machine.config.write('settings.json', { schemaVersion: 1, home: { startTab: 'instances' } });
  const starts = {
    launcher: () => timeStart(machine, 'orvel', '#grid .card', 100),
    empty: () => timeStart(machine, 'empty_window', 'p', 1),
  };

  // In turns, so that a change of the machine's load meets both alike.
  const times = { launcher: [], empty: [] };
  for (let run = 0; run < RUNS; run++) {
    for (const [name, start] of Object.entries(starts)) {
      const { ms, child } = await start();
      times[name].push(ms);
      await child.stop();
    }
  }
  const what = 'a library of 100 instances against an empty window';
  reportRatio(what, median(times.launcher), median(times.empty), 1.2);

  const { child } = await starts.launcher();
  await pause(3 * IDLE_MS); // Collecting the garbage of the start is not idling.
  const before = processorMs(child.pid);
  await pause(IDLE_MS);
  report('processor use when idle', (100 * (processorMs(child.pid) - before)) / IDLE_MS, 0.5, '%');
});
