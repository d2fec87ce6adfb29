// The banner that offers a newer version of the instance's modpack, and the update itself.
import { invoke } from '../../core/bridge.js';
import { confirmDialog } from '../../core/dialogs.js';
import { $ } from '../../core/dom.js';
import { requests } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { importing, setImporting } from '../../core/importing.js';
import { current } from '../../core/instance-page.js';
import { refreshQuietly } from '../../core/instances.js';
import { games, releaseProgress } from '../../core/play-state.js';
import { setStatus, showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { isOpen } from './open-instance.js';
import { showReinstalled } from './options.js';

const beginCheck = staleGuard();

/** Hides the banner, and keeps a check that is on its way from showing it again. */
function hideBanner() {
  $('#mPackBanner').hidden = true;
  return beginCheck();
}

export async function checkPackUpdate() {
  const isStale = hideBanner();
  if (!current.modpack) return;
  const update = await invoke('check_modpack_update', { id: current.id }).catch(() => null);
  if (!update || isStale()) return;
  const versions = [update.current, update.latest];
  $('#mPackTitle').textContent = t('{0}: update available', [update.title]);
  $('#mPackText').textContent = t(
    '{0} → {1}. Your worlds and the mods you added yourself stay.',
    versions,
  );
  $('#mPackBanner').hidden = false;
}

function confirmUpdate(name) {
  const text = t(
    'Files of the old pack version are replaced or removed. Worlds and mods you added yourself stay.',
  );
  return confirmDialog(t('Update "{0}"?', [name]), text, t('Update'), 'update');
}

function showUpdated(instance) {
  const version = instance.modpack?.version_number ?? t('the newest version');
  setStatus(t('Updated "{0}" to {1}', [instance.name, version]));
  if (isOpen(instance.id)) hideBanner();
  showReinstalled(instance);
}

async function runModpackUpdate({ id, name }) {
  if (games.has(id)) return showError(t('Stop the instance before updating it'));
  // An import may also have begun while the question was open.
  if (importing || !(await confirmUpdate(name)) || importing) return;
  setImporting(true);
  setStatus(t('Updating the modpack…'));
  await invoke('update_modpack', { id }).then(showUpdated, showError);
  releaseProgress();
  setImporting(false);
  await refreshQuietly();
}

export function initPackUpdate() {
  $('#mPackUpdate').onclick = () => runModpackUpdate(current);
  requests.runModpackUpdate.add(runModpackUpdate);
}
