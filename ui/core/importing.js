import { invoke } from './bridge.js';
import { $$ } from './dom.js';
import { requests } from './hooks.js';
import { t } from './i18n.js';
import { refreshQuietly } from './instances.js';
import { releaseProgress } from './play-state.js';
import { setStatus, showError } from './status.js';

/** Whether an import or a modpack update runs. There is one at most: they share the progress bar. */
export let importing = false;

export function setImporting(value) {
  importing = value;
  for (const button of $$('#importPack, #browsePacks')) button.disabled = value;
}

/** Runs `create`, which promises a new instance. `sync` offers it the sync source's settings. */
export async function runImport(label, create, { sync = true } = {}) {
  if (importing) return;
  setImporting(true);
  setStatus(label);
  try {
    const instance = await create();
    setStatus(t('Created "{0}"', [instance.name]));
    if (sync) await requests.offerInstanceSync.run(instance);
  } catch (error) {
    showError(error);
  }
  releaseProgress();
  setImporting(false);
  await refreshQuietly();
}

/** Makes an instance of a modpack that a search has found. */
export const installModpackFrom = ({ project_id: projectId, title }) =>
  runImport(t('Downloading {0}…', [title]), () => invoke('install_modpack', { projectId }));
