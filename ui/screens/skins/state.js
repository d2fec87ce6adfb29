// What the Skins tab knows, shared by its skin and cape halves.
import { Hook } from '../../core/hooks.js';
import { setCfg } from '../../core/settings.js';
import { showError } from '../../core/status.js';

export const SK = {
  /** The skin library: { id, name, variant, image, added, lastUsed }. */
  entries: [],
  /** The library skin, or else the default skin, that the account wears. */
  currentId: null,
  currentDefault: null,
  /** { id, name, variant, image, hash, data }; the last two are null for an unreadable file. */
  defaults: null,
  busy: false,
  /** The active account, and whether it has a profile to change. */
  acc: null,
  canApply: false,
};

export const CP = {
  /** The account's capes: { id, alias, image, active }. */
  owned: [],
  ownedError: null,
  ownedLoaded: false,
  /** The cape library: { id, name, image }. */
  custom: [],
  /** The cape chosen for the preview, `{ src }` with null for none; unchosen, the worn one shows. */
  preview: null,
};

/** Run to have the tab drawn again. */
export const skinsChanged = new Hook();

/** Runs one skin or cape action at a time; another one meanwhile is dropped. Redraws afterwards. */
export async function skinAction(action) {
  if (SK.busy) return;
  SK.busy = true;
  try {
    await action();
  } catch (error) {
    showError(error);
  }
  SK.busy = false;
  skinsChanged.run();
}

export const setCollapsed = (key, collapsed) => setCfg(`skins.collapsed.${key}`, collapsed);

export const activeCape = () => CP.owned.find((cape) => cape.active);

export const previewCapeSrc = () => (CP.preview ? CP.preview.src : (activeCape()?.image ?? null));

/** The skin that previews are drawn on: { image, variant }, or undefined. */
export const previewSkinSource = () =>
  SK.entries.find(({ id }) => id === SK.currentId) ??
  SK.defaults?.find(({ id }) => id === SK.currentDefault) ??
  SK.defaults?.[0];
