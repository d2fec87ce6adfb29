import { Machine } from '../tests/support/machine.js';

/** Runs `body` with a fresh Machine, which is cleaned up afterwards, and gives its result. */
export async function withMachine(body, serviceOptions) {
  let cleanUp;
  const machine = await Machine.start({ after: (action) => (cleanUp = action) }, serviceOptions);
  try {
    return await body(machine);
  } finally {
    await cleanUp();
  }
}

export const median = (numbers) => [...numbers].sort((a, b) => a - b)[numbers.length >> 1];

/** The median time of `action` in milliseconds. `before` prepares each run and is not timed. */
export async function medianMs(action, { runs = 5, before = () => {} } = {}) {
  const times = [];
  for (let run = 0; run < runs; run++) {
    await before(run);
    const start = performance.now();
    await action(run);
    times.push(performance.now() - start);
  }
  return median(times);
}

/** Prints a figure beside its limit. One above the limit makes the script end with a failure. */
export function report(what, figure, limit, unit = '') {
  const met = figure <= limit;
  console.log(
    `${met ? 'ok    ' : 'MISSED'} ${what}: ${figure.toFixed(2)}${unit} (at most ${limit}${unit})`,
  );
  if (!met) process.exitCode = 1;
}

/** Reports how many times as long as `baselineMs` something took. */
export function reportRatio(what, ms, baselineMs, limit) {
  report(
    `${what}, ${ms.toFixed(1)} ms against ${baselineMs.toFixed(1)} ms`,
    ms / baselineMs,
    limit,
    'x',
  );
}
