// Loading, wearing and changing capes.
import { invoke } from '../../core/bridge.js';
import { pickSavePath, promptDialog } from '../../core/dialogs.js';
import { t } from '../../core/i18n.js';
import { setStatus, showError, toast } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { CP, SK, setCollapsed, skinAction, skinsChanged } from './state.js';

const beginLoad = staleGuard();

export async function reloadCustomCapes() {
  CP.custom = await invoke('capes_list');
}

export function forgetOwnedCapes() {
  beginLoad();
  Object.assign(CP, { owned: [], ownedError: null, ownedLoaded: false, preview: null });
}

/** The library is drawn as soon as it is there; the owned capes may take a while. */
export async function loadCapes() {
  const isStale = beginLoad();
  CP.ownedError = null;
  await reloadCustomCapes().catch(() => (CP.custom = []));
  skinsChanged.run();
  if (!SK.canApply) return;
  const outcome = await invoke('capes_owned').then(
    ({ capes }) => ({ owned: capes, ownedLoaded: true }),
    (error) => ({ owned: [], ownedError: String(error) }),
  );
  if (isStale()) return;
  Object.assign(CP, outcome);
  skinsChanged.run();
}

export function previewCape(src) {
  CP.preview = { src };
  skinsChanged.run();
}

/** With null the player wears no cape. */
export const useCape = (id) =>
  skinAction(async () => {
    setStatus(t('Changing the cape…'));
    await invoke('cape_set_active', { id });
    for (const cape of CP.owned) cape.active = cape.id === id;
    CP.preview = null;
    setStatus(t('Cape changed. It can take a minute until it shows everywhere.'));
  });

export async function exportCape({ id, name }) {
  const filters = [{ name: 'PNG', extensions: ['png'] }];
  const path = await pickSavePath({ defaultPath: `${name}.png`, filters });
  if (path)
    await invoke('cape_export', { id, path }).then(() => setStatus(t('Cape exported')), showError);
}

export const renameCape = ({ id, name: oldName }) =>
  skinAction(async () => {
    const name = await promptDialog(t('Rename cape'), oldName);
    if (!name) return;
    const renamed = await invoke('cape_rename', { id, name });
    CP.custom = CP.custom.map((cape) => (cape.id === id ? { ...cape, ...renamed } : cape));
  });

export const removeCape = ({ id }) =>
  skinAction(async () => {
    await invoke('cape_remove', { id });
    CP.custom = CP.custom.filter((cape) => cape.id !== id);
  });

/** Stores a drawing, given as Base64. Gives the stored image, or null if it is not listed. */
export async function storeCape(data, name, replace) {
  let saved = await invoke('cape_add_data', { data, name, replace });
  // An unchanged picture keeps its entry, which would swallow a new name.
  if (saved.id === replace && saved.name !== name)
    saved = await invoke('cape_rename', { id: saved.id, name });
  await reloadCustomCapes();
  setCollapsed('customCapes', false);
  toast(t('Cape "{0}" saved', [saved.name]));
  return CP.custom.find(({ id }) => id === saved.id)?.image ?? null;
}
