// Looks through all instances for newer modpack versions and newer content.
import { invoke } from '../../core/bridge.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { games } from '../../core/play-state.js';
import { setCfg } from '../../core/settings.js';
import { setStatus } from '../../core/status.js';
import { nowSeconds } from '../../core/timing.js';

const KINDS = ['mod', 'resourcepack', 'shader'];

let updateCheckRunning = false;

/** One question of a check. A failure ends nothing: it is noted and `fallback` is the answer. */
const ask = (result, command, args, fallback) =>
  invoke(command, args).catch((error) => {
    result.error ??= String(error);
    return fallback;
  });

/** Whether the update was installed. The files of a starting or running game are left alone. */
async function applyUpdate(id, kind, { filename, version_id: versionId }) {
  if (games.has(id)) return false;
  return invoke('set_version', { id, kind, world: null, filename, versionId }).then(
    () => true,
    () => false,
  );
}

async function checkInstance(instance, apply, result) {
  const { id } = instance;
  const pack = instance.modpack && (await ask(result, 'check_modpack_update', { id }, null));
  let count = 0;
  let applied = 0;
  for (const kind of KINDS) {
    const entries = await ask(result, 'check_updates', { id, kind, world: null }, []);
    for (const update of entries.filter((entry) => !entry.up_to_date)) {
      if (apply && (await applyUpdate(id, kind, update))) applied += 1;
      else count += 1;
    }
  }
  if (pack || count > 0) result.rows.push({ instance, pack, count });
  result.applied += applied;
  if (applied > 0) hooks.contentChanged.run(id);
}

/**
 * Resolves with null while another check runs, and else with:
 * - `rows`: { instance, pack, count } for each instance with a pack update or `count` pending files
 * - `applied`: how many files `apply` has updated; modpacks are never updated without asking
 * - `error`: the text of the first failure, or null when everything could be looked up
 */
export async function checkAllUpdates({ apply = false, quiet = false } = {}) {
  if (updateCheckRunning) return null;
  updateCheckRunning = true;
  const result = { rows: [], applied: 0, error: null };
  try {
    const instances = await ask(result, 'list_instances', {}, []);
    for (const [index, instance] of instances.entries()) {
      const progress = [index + 1, instances.length, instance.name];
      if (!quiet) setStatus(t('Checking for updates {0}/{1}: {2}', progress));
      await checkInstance(instance, apply, result);
    }
  } finally {
    updateCheckRunning = false;
  }
  setCfg('behavior.updates.lastCheck', nowSeconds());
  return result;
}
