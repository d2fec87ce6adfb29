import { invoke } from './bridge.js';
import { isLongHex } from './colors.js';
import { DEFAULT_SETTINGS } from './default-settings.js';
import { showError } from './status.js';
import { debounce } from './timing.js';
import { clone, isObject } from './values.js';

/** The working copy of the settings document. A read-only one changes on screen only. */
export const S = {
  data: clone(DEFAULT_SETTINGS),
  readOnly: false,
  loaded: false,
  notice: null,
  firstRun: false,
};

export const cfg = () => S.data;

/** The value at a dotted path, or undefined. */
export const getPath = (path, object = S.data) =>
  path.split('.').reduce((value, key) => value?.[key], object);

export function setPath(path, value, object = S.data) {
  const keys = path.split('.');
  const last = keys.pop();
  for (const key of keys) {
    if (!isObject(object[key])) object[key] = {};
    object = object[key];
  }
  object[last] = value;
}

export function setCfg(path, value) {
  setPath(path, value);
  saveSettingsSoon();
}

let lastSave = Promise.resolve(true);

export const saveSettingsSoon = debounce(flushSettings, 250);

/**
 * Saves the document as it is now, after any earlier save. Resolves true when it was stored and
 * false when it is read-only or the save failed, which the status line then shows.
 */
export function flushSettings() {
  saveSettingsSoon.cancel();
  // Until the stored document has arrived, a save would replace it by the defaults.
  if (S.readOnly || !S.loaded) return lastSave.then(() => false);
  const settings = clone(S.data);
  lastSave = lastSave.then(async () => {
    try {
      await invoke('save_ui_settings', { settings });
      return true;
    } catch (error) {
      showError(error);
      return false;
    }
  });
  return lastSave;
}

/** Whether the document cannot be written, which the status line then says. */
export function refuseReadOnly() {
  if (S.readOnly) showError('The settings file is read-only (written by a newer Orvel).');
  return S.readOnly;
}

/** Saves, for a step that relies on the stored document. If not, the status line says why. */
export const ensureSaved = async () => !refuseReadOnly() && flushSettings();

function storedMeta(id) {
  const { instances } = S.data;
  return isObject(instances) && Object.hasOwn(instances, id) && isObject(instances[id])
    ? instances[id]
    : null;
}

/** An instance's extras (tags, group, launch options), to read only. */
export const peekMeta = (id) => storedMeta(id) ?? {};

/** An instance's extras, to change; `saveSettingsSoon` then stores them. */
export function instMeta(id) {
  if (!isObject(S.data.instances)) S.data.instances = {};
  // Defined, not assigned, so that no id can reach the prototype.
  if (!storedMeta(id)) {
    const entry = { value: {}, enumerable: true, writable: true, configurable: true };
    Object.defineProperty(S.data.instances, id, entry);
  }
  return S.data.instances[id];
}

/** Earlier versions kept two settings in the web view's storage. */
function takeOverLocalStorage() {
  try {
    const accent = localStorage.getItem('accent');
    const layout = localStorage.getItem('layout');
    if (S.firstRun && isLongHex(accent)) setPath('appearance.accent', accent.toLowerCase());
    if (S.firstRun && ['classic', 'modern'].includes(layout))
      setPath('instancePage.layout', layout);
    localStorage.removeItem('accent');
    localStorage.removeItem('layout');
  } catch {
    // A web view without storage has nothing to take over.
  }
}

export async function loadSettings() {
  try {
    const { settings, readOnly, notice, existed } = await invoke('load_ui_settings');
    Object.assign(S, { data: settings, readOnly, notice, loaded: true, firstRun: !existed });
  } catch (error) {
    Object.assign(S, { readOnly: true, notice: String(error) });
  }
  if (S.readOnly) return;
  takeOverLocalStorage();
  if (S.firstRun) await flushSettings();
}
