// A server that prints 100,000 lines at once, with its console open in the real window. The page
// must keep answering, and more floods must not make the launcher grow.
import fs from 'node:fs';

import { HostedServer, offerServers } from '../tests/support/hosting.js';
import { openWindow } from '../tests/support/window.js';
import { report, withMachine } from './support.js';

const LINES = 100_000;

const readProc = (path) => fs.readFileSync(`/proc/${path}`, 'utf8');

/** The memory in MB of a process and of those below it, the server left out. */
function residentMb(pid, serverPid) {
  if (pid === serverPid) return 0;
  const own = Number(/RssAnon:\s+(\d+)/.exec(readProc(`${pid}/status`))?.[1] ?? 0) / 1024;
  const children = fs
    .readdirSync(`/proc/${pid}/task`)
    .flatMap((task) => readProc(`${pid}/task/${task}/children`).match(/\d+/g) ?? []);
  return children.reduce((sum, child) => sum + residentMb(Number(child), serverPid), own);
}

/** Runs in the page. Gives the time until the last line shows, and the longest wait of a timer. */
async function flood(id, lines, mark) {
  const start = performance.now();
  const log = document.querySelector('.srv-log');
  for (const line of [`flood ${lines}`, `say ${mark}`])
    await window.orvel.invoke('server_command', { id, line });
  let stallMs = 0;
  while (!log.lastChild.textContent.endsWith(`] ${mark}`)) {
    const before = performance.now();
    await new Promise((resolve) => setTimeout(resolve, 5));
    stallMs = Math.max(stallMs, performance.now() - before);
  }
  return { totalMs: performance.now() - start, stallMs, shown: log.childElementCount };
}

await withMachine(async (machine) => {
  offerServers(machine);
  const backend = machine.startBackend();
  const server = await (await HostedServer.create(machine, backend)).prepare();
  await backend.close();

  const launcher = await openWindow(machine);
  await launcher.call('core/bridge.js', 'invoke', 'server_start', { id: server.id });
  await launcher.call('core/tabs.js', 'showTab', 'servers');
  await launcher.locate('.srv-badge.running');
  await launcher.call('screens/servers/navigation.js', 'openServer', server.id);
  await launcher.locate('.srv-log > div');

  const rounds = [];
  for (let round = 0; round < 8; round++) {
    const figures = await launcher.evaluate(flood, server.id, LINES, `round ${round}`);
    // What the page holds on to, not how far its collector happens to lag behind.
    await launcher.collectGarbage();
    rounds.push({ ...figures, mb: residentMb(launcher.process.pid, server.pid) });
  }
  const most = (key, some = rounds) => Math.max(...some.map((round) => round[key]));
  console.log(`${LINES} lines took up to ${most('totalMs').toFixed(0)} ms to show`);
  const stalls = rounds.map(({ stallMs }) => stallMs).sort((a, b) => a - b);
  report('longest stall of the page in a typical flood', stalls[stalls.length / 2], 250, ' ms');
  report('lines in the page', most('shown'), 2000);
  const [early, late] = [rounds.slice(0, 4), rounds.slice(4)].map((half) => most('mb', half));
  report(`memory, ${late.toFixed(0)} MB against ${early.toFixed(0)} MB`, late / early, 1.25, 'x');
});
