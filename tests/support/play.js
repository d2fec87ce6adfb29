import fs from 'node:fs';

import { FakeGame } from './fakes/game.js';
import { FakeLoaders } from './fakes/loaders.js';
import { isRunning, Machine } from './machine.js';
import { waitFor } from './wait.js';

/**
 * Makes Minecraft 1.21.1 playable on a machine, with any loader: a real JVM runs the stand-in game.
 * Gives the fakes and the version's document.
 */
export function makePlayable(machine) {
  const game = new FakeGame(machine.services);
  const loaders = new FakeLoaders(machine.services);
  return { game, loaders, version: game.publishPlayable('1.21.1') };
}

/** The usual beginning of a command test that plays. */
export async function startPlayable(t) {
  const machine = await Machine.start(t);
  const { services } = machine;
  return { machine, services, ...makePlayable(machine), backend: machine.startBackend() };
}

/** Waits until an instance's stand-in game runs. It ends with the test at the latest. */
export async function runningGame(machine, id) {
  const folder = machine.data.folder(`instances/${id}/game`);
  const pid = await waitFor(() => {
    const text = folder.exists('stand-in.pid') ? folder.read('stand-in.pid') : '';
    return text.endsWith('\n') && isRunning(Number(text)) && Number(text);
  }, `the game of ${id} to run`);
  const list = (name) => fs.readFileSync(`/proc/${pid}/${name}`, 'utf8').split('\0').slice(0, -1);
  const args = list('cmdline').slice(1);
  return {
    pid,
    args,
    /** "NAME=value" texts. */
    environment: list('environ'),
    /** The argument after `option`. */
    option: (option) => (args.includes(option) ? args[args.indexOf(option) + 1] : undefined),
    exit: (code) => folder.write('stand-in.exit', String(code)),
  };
}

/**
 * Calls `play`. Gives two functions that wait for a "status" event of this start: `outcome()` for
 * "running" or "error", and `end()` for "exited" or "error".
 */
export async function play(backend, id, world) {
  const earlier = backend.payloads('status').length;
  await backend.call('play', { id, world });
  const waitForState = (wanted) => () =>
    waitFor(
      () =>
        backend
          .payloads('status')
          .slice(earlier)
          .find((status) => status.id === id && [wanted, 'error'].includes(status.state)),
      `${id} to be ${wanted}`,
    );
  return { outcome: waitForState('running'), end: waitForState('exited') };
}

/** Plays until the stand-in game runs. Gives the `runningGame` with `end()` and `stop()`. */
export async function playUntilRunning(machine, backend, id, world) {
  const { outcome, end } = await play(backend, id, world);
  const { state, message } = await outcome();
  if (state === 'error') throw new Error(message);
  const stop = () => backend.call('stop', { id }).then(end);
  return { ...(await runningGame(machine, id)), end, stop };
}

/** Plays and stops. Gives the `runningGame` that was. */
export async function playOnce(machine, backend, id) {
  const game = await playUntilRunning(machine, backend, id);
  await game.stop();
  return game;
}

/** Resolves with the message of a start that must fail. */
export async function failedStart(backend, id) {
  const { state, message } = await (await play(backend, id)).outcome();
  if (state !== 'error') throw new Error(`${id} should not have started`);
  return message;
}
