// The installed content that an instance page lists, and what can be done to it.
import { invoke } from '../../core/bridge.js';
import { confirmDialog } from '../../core/dialogs.js';
import { locale, t } from '../../core/i18n.js';
import { namedError, setStatus, showError } from '../../core/status.js';
import { keyIn } from './scope.js';

export const itemKey = (item) => keyIn(item.scope, item.filename);

export const itemName = ({ title, filename }) =>
  title || filename.replace(/\.(jar|zip)(\.disabled)?$/, '');

/** Calls a command on an item's file. */
export const invokeOn = (item, command, args) =>
  invoke(command, { ...item.scope, filename: item.filename, ...args });

/** Resolves with whether it worked. A failure shows in the status line. */
export const setVersion = (item, versionId) =>
  invokeOn(item, 'set_version', { versionId }).then(
    () => true,
    (error) => {
      showError(namedError(itemName(item), error));
      return false;
    },
  );

/** Asks each scope at once, and marks what it answers. One that fails counts as empty. */
async function gather(command, scopes, onError) {
  const ask = async (scope) =>
    ((await invoke(command, scope).catch(onError)) ?? []).map((entry) => ({ ...entry, scope }));
  return (await Promise.all(scopes.map(ask))).flat();
}

export const listItems = (scopes, onError = showError) => gather('list_mods', scopes, onError);

export const projectIds = (items) => new Set(items.map((item) => item.project_id).filter(Boolean));

export function sortByName(items) {
  const { compare } = new Intl.Collator(locale());
  return items.sort((a, b) => compare(itemName(a).toLowerCase(), itemName(b).toLowerCase()));
}

export class InstalledContent {
  items = [];
  /** Item key to what the last update check said of the file. */
  #updates = new Map();

  clear() {
    this.items = [];
    this.forgetUpdates();
  }

  /** The items whose name or file name holds the text of a search field. */
  matching(text) {
    const wanted = text.trim().toLowerCase();
    return this.items.filter((item) =>
      [itemName(item), item.filename].some((name) => name.toLowerCase().includes(wanted)),
    );
  }

  /** Fails silently: being offline is no reason to complain on every visit. */
  async checkUpdates(scopes, isStale) {
    const entries = await gather('check_updates', scopes, () => []);
    if (!isStale()) this.#updates = new Map(entries.map((entry) => [itemKey(entry), entry]));
  }

  /** What Modrinth knows of the file, which may have been added by hand. */
  infoOf(item) {
    return this.#updates.get(itemKey(item));
  }

  /** The newer version of the item, or null. */
  updateOf(item) {
    const info = this.infoOf(item);
    return info && !info.up_to_date ? info : null;
  }

  get outdated() {
    return this.items.filter((item) => this.updateOf(item));
  }

  forgetUpdate(item) {
    this.#updates.delete(itemKey(item));
  }

  forgetUpdates() {
    this.#updates.clear();
  }

  /** The update entry follows the file to its new name. */
  async toggle(item, enabled) {
    const info = this.infoOf(item);
    try {
      await invokeOn(item, 'toggle_mod', { enabled });
    } catch (error) {
      return showError(error);
    }
    const enabledName = item.filename.replace(/\.disabled$/, '');
    const newKey = keyIn(item.scope, enabled ? enabledName : `${enabledName}.disabled`);
    this.forgetUpdate(item);
    if (info) this.#updates.set(newKey, info);
  }

  /** Asks, then deletes the file. Resolves with false when the user declined. */
  async remove(item) {
    const title = t('Remove "{0}"?', [itemName(item)]);
    const text = t('The file will be deleted from this instance.');
    if (!(await confirmDialog(title, text, t('Remove'), 'delete'))) return false;
    await invokeOn(item, 'remove_mod').catch(showError);
    this.forgetUpdate(item);
    return true;
  }
}

/** Installs the item's `update`, and reports it. Resolves with whether it worked. */
export async function updateOne(item, update) {
  const name = itemName(item);
  setStatus(t('Updating {0}…', [name]));
  const isDone = await setVersion(item, update.version_id);
  if (isDone) setStatus(t('Updated {0} to {1}', [name, update.version_number]));
  return isDone;
}
