import { invoke } from '../../core/bridge.js';
import { confirmDialog, pickPath, promptDialog } from '../../core/dialogs.js';
import { requests } from '../../core/hooks.js';
import { t, tr } from '../../core/i18n.js';
import { setStatus, showError } from '../../core/status.js';

/** The entry of the game's own data is named by the backend, in English; all others by the user. */
export const shownName = (instance) => (instance.default ? tr(instance.name) : instance.name);

/** Runs a command and, whatever comes of it, reads the state again: it may have got halfway. */
async function change(command, args, onSuccess) {
  await invoke(command, args).then(onSuccess, showError);
  requests.loadBedrock.run();
}

export function brPlay(instance) {
  const name = shownName(instance);
  setStatus(t('{0}: Preparing…', [name]));
  change('bedrock_play', { id: instance.id }, () =>
    setStatus(t('{0}: Minecraft Bedrock is starting…', [name])),
  );
}

export const brRestore = () =>
  change('bedrock_restore', {}, () => setStatus(t('Bedrock uses its own data again')));

export async function importFile(instance) {
  const filters = [{ name: 'Bedrock', extensions: ['mcpack', 'mcaddon', 'mcworld', 'mctemplate'] }];
  const path = await pickPath({ multiple: false, filters });
  if (!path) return;
  change('bedrock_import_file', { id: instance.id, path }, () =>
    setStatus(t('{0}: Minecraft Bedrock opens and imports the file…', [shownName(instance)])),
  );
}

export async function rename(instance, onRenamed) {
  const name = await promptDialog(t('Rename instance'), instance.name);
  if (name) change('bedrock_rename', { id: instance.id, name }, () => onRenamed(name));
}

export function duplicate(instance) {
  setStatus(t('Copying {0}… this can take a while', [shownName(instance)]));
  change('bedrock_duplicate', { id: instance.id }, (copy) =>
    setStatus(t('Created "{0}"', [copy.name])),
  );
}

export async function remove({ id, name }, onRemoved) {
  const text = t('Worlds and packs of this instance will be lost.');
  if (await confirmDialog(t('Delete "{0}"?', [name]), text, t('Delete'), 'delete'))
    change('bedrock_delete', { id }, onRemoved);
}
