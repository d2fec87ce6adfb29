// Listing ten times as many instances may take ten times as long, with half as much again for noise.
import assert from 'node:assert/strict';

import { writeInstance } from '../tests/support/instances.js';
import { medianMs, reportRatio, withMachine } from './support.js';

const timeListing = (count) =>
  withMachine(async (machine) => {
    for (let i = 0; i < count; i++) writeInstance(machine, `pack-${i}`);
    const backend = machine.startBackend();
    assert.equal((await backend.call('list_instances')).length, count);
    return medianMs(() => backend.call('list_instances'), { runs: 31 });
  });

reportRatio('2,000 instances against 200', await timeListing(2000), await timeListing(200), 15);
