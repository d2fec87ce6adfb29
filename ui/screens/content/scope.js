// A scope, { id, kind, world }, names one folder of content, in the words of the commands. Every
// listed item and queued install keeps its own, so no action can reach an instance opened later.
import { invoke } from '../../core/bridge.js';
import { fillSelect } from '../../core/dom.js';
import { showError } from '../../core/status.js';

export const NEEDS_LOADER =
  'Mods need a mod loader. Create a new instance with Fabric, Quilt, Forge or NeoForge.';

export const scopeOf = (id, kind, world) => ({
  id,
  kind,
  world: kind === 'datapack' ? world : null,
});

/** The key of a file or a project within a scope. */
export const keyIn = ({ id, kind, world }, name) => JSON.stringify([id, kind, world, name]);

export const sameScope = (a, b) => Boolean(a && b) && keyIn(a) === keyIn(b);

export const lacksLoader = (instance, kind) => kind === 'mod' && instance.loader === 'vanilla';

/** Lists an instance's worlds in `select`. Gives `previous` if listed, else the first, or null. */
export async function fillWorlds(select, id, previous, isStale) {
  const worlds = (await invoke('list_worlds', { id }).catch(showError)) ?? [];
  if (isStale()) return null;
  fillSelect(
    select,
    worlds.map((world) => [world, world]),
    previous,
  );
  select.disabled = worlds.length === 0;
  return select.value || null;
}
