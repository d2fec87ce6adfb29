// Loading, wearing and changing skins.
import { invoke } from '../../core/bridge.js';
import { promptDialog } from '../../core/dialogs.js';
import { t } from '../../core/i18n.js';
import { setStatus, showError } from '../../core/status.js';
import { nowSeconds, staleGuard } from '../../core/timing.js';
import { heads, showAccount } from '../accounts/index.js';
import { bytesFromDataUrl, fnv64Hex } from './bytes.js';
import { reportAdded } from './drop-zone.js';
import { SK, setCollapsed, skinAction } from './state.js';

const beginDetection = staleGuard();

export async function reloadSkins() {
  SK.entries = await invoke('skins_list');
}

/** Overrules a detection that is still under way. */
export function markWorn({ currentId = null, currentDefault = null }) {
  beginDetection();
  Object.assign(SK, { currentId, currentDefault });
}

/** Finds the skin that the account wears, and adds it to the library if it is unknown. */
export async function detectWornSkin({ uuid }) {
  const isStale = beginDetection();
  const dataUrl = await invoke('get_skin', { uuid }).catch(() => null);
  if (!dataUrl || isStale()) return;
  const hash = fnv64Hex(bytesFromDataUrl(dataUrl));
  const builtIn = SK.defaults.find((skin) => skin.hash === hash);
  if (builtIn) return markWorn({ currentDefault: builtIn.id });

  const isListed = () => SK.entries.some(({ id }) => id === hash);
  if (!isListed()) {
    await invoke('skin_register_current', { dataUrl })
      .then(reloadSkins)
      .catch(() => {});
  }
  if (isListed() && !isStale()) markWorn({ currentId: hash });
}

async function upload(command, args, worn) {
  const account = SK.acc;
  setStatus(t('Uploading the skin…'));
  await invoke(command, args);
  if (SK.acc?.id === account.id) markWorn(worn);
  setStatus(t('Skin changed. It can take a minute until it shows everywhere.'));
  heads.delete(account.uuid);
  showAccount();
}

export const applyLibrarySkin = (entry) =>
  skinAction(async () => {
    await upload('skin_apply', { id: entry.id }, { currentId: entry.id });
    entry.lastUsed = nowSeconds();
  });

export function applyDefaultSkin({ id, data, variant }) {
  if (!data) return showError(t('This skin file could not be read.'));
  return skinAction(() => upload('skin_apply_data', { data, variant }, { currentDefault: id }));
}

async function update({ id }, { name = null, variant = null }) {
  const updated = await invoke('skin_update', { id, name, variant });
  SK.entries = SK.entries.map((entry) => (entry.id === id ? { ...entry, ...updated } : entry));
}

export const renameSkin = (entry) =>
  skinAction(async () => {
    const name = await promptDialog(t('Rename skin'), entry.name);
    if (name) await update(entry, { name });
  });

export const setSkinModel = (entry, variant) => skinAction(() => update(entry, { variant }));

export const removeSkin = ({ id }) =>
  skinAction(async () => {
    await invoke('skin_remove', { id });
    SK.entries = SK.entries.filter((entry) => entry.id !== id);
  });

export async function stealSkin() {
  const name = await promptDialog(t('Steal skin: enter a player name'));
  if (!name) return;
  await skinAction(async () => {
    setStatus(t('Looking up {0}…', [name]));
    reportAdded(await invoke('skin_steal', { name }));
    setStatus(t('Skin saved to your skins'));
    setCollapsed('your', false);
    await reloadSkins();
  });
}
