import { invoke } from '../../core/bridge.js';
import { COPY_CATEGORIES } from '../../core/copy-categories.js';
import { confirmDialog } from '../../core/dialogs.js';
import { t } from '../../core/i18n.js';
import { ensureSaved, getPath } from '../../core/settings.js';
import { setStatus, showError, toast } from '../../core/status.js';
import { asList } from '../../core/values.js';

/** The labels, by key, of what does not depend on the Minecraft version and so can be synced. */
export const SYNC_CATS = new Map(
  ['options', 'servers', 'resourcepacks', 'shaders', 'config'].map((key) => [
    key,
    COPY_CATEGORIES.get(key)[0],
  ]),
);

const syncCatName = (key) => (SYNC_CATS.has(key) ? t(SYNC_CATS.get(key)) : key);

export const sourceId = () => getPath('instanceSync.source');
export const sourceIn = (instances) => instances.find(({ id }) => id === sourceId());
export const targetsIn = (instances) => instances.filter(({ id }) => id !== sourceId());
export const chosenCategories = () => asList(getPath('instanceSync.categories'));

/** Gives the number of instances that something was copied into. */
async function copyInto(targets) {
  let done = 0;
  for (const [index, { id, name }] of targets.entries()) {
    setStatus(t('Copying to {0}: {1}/{2}', [name, index + 1, targets.length]));
    // The answer is null when nothing could be copied, as while the source's game runs.
    if (await invoke('sync_instance', { id }).catch(() => null)) done++;
  }
  return done;
}

/** Asks, then copies the source's settings into all the other instances. */
export async function syncAllNow(instances) {
  const source = sourceIn(instances);
  if (!source) return;
  const targets = targetsIn(instances);
  const total = targets.length;
  const text = t('The settings of "{0}" replace the same-named files in {1} other instances.', [
    source.name,
    total,
  ]);
  if (!(await confirmDialog(t('Copy to all instances?'), text, t('Copy')))) return;
  // The backend takes the source and the categories from the stored settings.
  if (!(await ensureSaved())) return;

  const done = await copyInto(targets);
  if (done === total)
    return setStatus(t('Copied the settings of {0} into {1} instances', [source.name, done]));
  showError(
    t('Copied into {0} of {1} instances, {2} could not be updated (is the game running?)', [
      done,
      total,
      total - done,
    ]),
  );
}

function askToCopy(source, instance) {
  const what = chosenCategories().map(syncCatName).join(', ');
  const text = t('Copy {0} from "{1}" into "{2}"?', [what, source.name, instance.name]);
  return confirmDialog(t('Copy your settings?'), text, t('Copy'));
}

/** Copies the source's settings into a new instance, or asks first, as the user has chosen. */
export async function offerInstanceSync(instance) {
  const mode = getPath('instanceSync.onCreate');
  if (!instance || !sourceId() || sourceId() === instance.id) return;
  if (mode === 'never' || chosenCategories().length === 0) return;
  const source = sourceIn(await invoke('list_instances').catch(() => []));
  if (!source || (mode !== 'always' && !(await askToCopy(source, instance)))) return;
  const copied = await invoke('sync_instance', { id: instance.id }).catch(showError);
  if (copied)
    toast(t('Copied {0} files from {1} into {2}', [copied.files, copied.from, instance.name]));
}
