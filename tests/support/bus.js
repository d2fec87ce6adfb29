import { spawn } from 'node:child_process';
import { once } from 'node:events';

import { within } from './wait.js';

// It names no service folders, so the bus starts nothing by itself.
const config = (folder) => `<busconfig>
  <type>session</type>
  <listen>unix:dir=${folder}</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>`;

/** Starts a program that lives as long as the machine. `stop()` of the result ends it earlier. */
export function startDaemon(machine, program, args, env = machine.env) {
  const daemon = spawn(program, args, { env, stdio: ['pipe', 'pipe', 'ignore'] });
  const ended = once(daemon, 'exit');
  daemon.stop = () => {
    daemon.kill('SIGKILL');
    return ended;
  };
  machine.onEnd(daemon.stop);
  return daemon;
}

/** Gives the machine a session bus of its own, unless it has one. Programs started later use it. */
export async function startBus(machine) {
  if (machine.env.DBUS_SESSION_BUS_ADDRESS) return;
  const file = machine.runtime.write('bus.conf', config(machine.runtime.path()));
  const daemon = startDaemon(machine, 'dbus-daemon', [
    '--nofork',
    '--print-address',
    `--config-file=${file}`,
  ]);
  const [address] = await within(once(daemon.stdout, 'data'), 'the session bus');
  machine.env.DBUS_SESSION_BUS_ADDRESS = address.toString().trim();
}
