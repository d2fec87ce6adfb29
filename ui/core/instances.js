import { invoke } from './bridge.js';
import { confirmDialog } from './dialogs.js';
import { hooks, requests } from './hooks.js';
import { t } from './i18n.js';
import { games, updateButtons } from './play-state.js';
import { setStatus, showError } from './status.js';
import { staleGuard } from './timing.js';

/** Instance id to display name. */
export const names = new Map();

/** Instance id to the data URL of its own icon. */
export const icons = new Map();

export const instName = (id) => names.get(id) ?? id;

export async function loadIcons() {
  const loaded = await invoke('get_icons').catch(() => null);
  if (!loaded) return;
  icons.clear();
  for (const [id, url] of Object.entries(loaded)) icons.set(id, url);
}

const beginRefresh = staleGuard();
let latestRefresh;

async function reload(isStale) {
  const list = await invoke('list_instances');
  await loadIcons();
  if (isStale()) return latestRefresh;
  for (const { id, name } of list) names.set(id, name);
  await hooks.instancesLoaded.run(list);
  updateButtons();
  requests.loadBedrock.run();
}

/** Reloads the instance list and everything drawn from it. Rejects when it cannot be listed. */
export const refresh = () => (latestRefresh = reload(beginRefresh()));

/** `refresh` after an action that has its own message, which a failed listing must not replace. */
export const refreshQuietly = () =>
  refresh().catch((error) => {
    // The backend rejects with a text; anything else is a fault of the page.
    if (error instanceof Error) throw error;
  });

export async function duplicateInstance(id) {
  setStatus(t('Copying instance…'));
  await invoke('duplicate_instance', { id }).then(
    (copy) => setStatus(t('Created "{0}"', [copy.name])),
    showError,
  );
  await refreshQuietly();
}

/** Asks, then deletes the instance. */
export async function remove({ id, name }) {
  if (games.has(id)) return showError(t('Stop the instance before deleting it'));
  const title = t('Delete "{0}"?', [name]);
  const text = t('Worlds and mods of this instance will be lost.');
  if (!(await confirmDialog(title, text, t('Delete'), 'delete'))) return;
  await invoke('delete_instance', { id }).catch(showError);
  await refreshQuietly();
}
