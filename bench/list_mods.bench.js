// Listing an instance's mods must grow with their number, not with its square.
import assert from 'node:assert/strict';

import { writeInstance } from '../tests/support/instances.js';
import { medianMs, reportRatio, withMachine } from './support.js';

function timeListing(count) {
  return withMachine((machine) => {
    const { id, folder, game } = writeInstance(machine, 'modded', { loader: 'fabric' });
    const index = Array.from({ length: count }, (_, i) => ({
      project_id: `project${i}`,
      version_id: `version${i}`,
      title: `Mod ${(i * 7919) % count}`,
      filename: `some-mod-fabric-${i}.jar`,
    }));
    folder.write('mods.json', index);
    for (const { filename } of index) game.write(`mods/${filename}`);
    const backend = machine.startBackend();
    const list = async () =>
      assert.equal((await backend.call('list_mods', { id, kind: 'mod' })).length, count);
    return medianMs(list, { runs: 21 });
  });
}

reportRatio('listing 2,000 mods against 200', await timeListing(2000), await timeListing(200), 15);
