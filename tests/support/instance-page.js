import { Modrinth } from './fakes/modrinth.js';
import { writeInstance } from './instances.js';
import { Machine } from './machine.js';
import { openLauncher } from './page.js';
import { gate } from './wait.js';

/**
 * The usual beginning of a test of an instance page: the launcher, Modrinth, and the empty Fabric
 * instances "main" and "other". No page is open yet. `instancePage` is that part of the settings.
 */
export async function startWithInstances(t, instancePage = {}) {
  const machine = await Machine.start(t);
  const modrinth = new Modrinth(machine.services);
  const [main, other] = ['main', 'other'].map((id) =>
    writeInstance(machine, id, { loader: 'fabric' }),
  );
  const launcher = await openLauncher(machine, { settings: { instancePage } });

  /** Publishes version 1.0 of each mod, and installs it into "main". */
  async function installMods(...projects) {
    for (const projectId of projects) {
      modrinth.addVersion(projectId);
      await launcher.backend.call('install_mod', { id: 'main', kind: 'mod', projectId });
    }
  }
  return { machine, modrinth, main, other, launcher, page: launcher.page, installMods };
}

/** Opens an instance's page as other screens do, which also works behind an open dialog. */
export const openInstance = (launcher, id, tab) =>
  launcher.page.evaluate(
    async ([id, tab]) => {
      const { requests } = await import('/core/hooks.js');
      await (tab ? requests.openInstanceTab.run(id, tab) : requests.openDetail.run(id));
    },
    [id, tab],
  );

/** Delays the backend's answer to the next call of `cmd` until the gate is opened. */
export function holdAnswer({ backend }, cmd) {
  const held = gate();
  const send = backend.send.bind(backend);
  let isWaiting = true;
  backend.send = (name, ...rest) => {
    const answer = send(name, ...rest);
    if (name !== cmd || !isWaiting) return answer;
    isWaiting = false;
    return held.then(() => answer);
  };
  return held;
}
