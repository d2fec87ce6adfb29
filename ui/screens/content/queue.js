// Installs run one after the other, and go on when the user leaves the list that they came from.
import { invoke } from '../../core/bridge.js';
import { Hook } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { namedError, setStatus, showError, toast } from '../../core/status.js';
import { keyIn } from './scope.js';

/** (scope) An install has been queued, begun or ended. */
export const queueChanged = new Hook();

/** (scope) An install is over. It counts as running until the handlers have listed its files. */
export const installEnded = new Hook();

/** { key, scope, hit }. The first one is running. */
const queue = [];

/** 0 for the running install, more for a waiting one, -1 for a project that is not queued. */
export function queuePosition(scope, projectId) {
  const key = keyIn(scope, projectId);
  return queue.findIndex((entry) => entry.key === key);
}

async function install({ scope, hit }) {
  const waiting = queue.length > 1 ? t(' ({0} more queued)', [queue.length - 1]) : '';
  setStatus(t('Installing {0}…{1}', [hit.title, waiting]));
  try {
    const installed = await invoke('install_mod', { ...scope, projectId: hit.project_id });
    const titles = installed.map(({ title }) => title).join(', ');
    setStatus(installed.length > 0 ? t('Installed {0}', [titles]) : t('Already installed'));
  } catch (error) {
    showError(namedError(hit.title, error));
    // The next install takes the status line at once.
    if (queue.length > 1) toast(namedError(hit.title, error), true);
  }
}

async function processQueue() {
  while (queue.length > 0) {
    const [entry] = queue;
    queueChanged.run(entry.scope);
    await install(entry);
    await installEnded.run(entry.scope);
    queue.shift();
    queueChanged.run(entry.scope);
  }
}

export function enqueueInstall(scope, hit) {
  if (queuePosition(scope, hit.project_id) >= 0) return;
  queue.push({ key: keyIn(scope, hit.project_id), scope, hit });
  if (queue.length === 1) processQueue();
  else queueChanged.run(scope);
}
