// Acting on all selected items of the Content tab.
import { confirmDialog } from '../../core/dialogs.js';
import { $, $$ } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { namedError, setStatus, showError } from '../../core/status.js';
import { invokeOn, itemName } from '../content/installed.js';
import { clearSelection, content, reloadContent, select, selectedItems } from './content.js';
import { isOpen } from './open-instance.js';

/** Each leaves alone an item that has no need of it. */
const STEPS = {
  update: (item, update) =>
    update && invokeOn(item, 'set_version', { versionId: update.version_id }),
  enable: (item) => !item.enabled && invokeOn(item, 'toggle_mod', { enabled: true }),
  disable: (item) => item.enabled && invokeOn(item, 'toggle_mod', { enabled: false }),
  remove: (item) => invokeOn(item, 'remove_mod'),
};

function confirmRemoval(count) {
  const text = t('The files will be deleted from this instance.');
  return confirmDialog(t('Remove {0} item(s)?', [count]), text, t('Remove'), 'delete');
}

async function runSteps(step, jobs) {
  let lastFailure = null;
  for (const [index, { item, update }] of jobs.entries()) {
    setStatus(`${index + 1} / ${jobs.length}: ${itemName(item)}`);
    try {
      await step(item, update);
    } catch (error) {
      lastFailure = namedError(itemName(item), error);
    }
  }
  if (lastFailure) showError(lastFailure);
}

/** A second run would go after files that the first is renaming. */
function setBusy(isBusy) {
  for (const button of $$('#mBulk [data-bulk], #mUpdateAll')) button.disabled = isBusy;
}

async function runBulk(action) {
  const jobs = selectedItems().map((item) => ({ item, update: content.updateOf(item) }));
  if (jobs.length === 0) return;
  if (action === 'remove' && !(await confirmRemoval(jobs.length))) return;
  setBusy(true);
  await runSteps(STEPS[action], jobs);
  setBusy(false);
  const { id } = jobs[0].item.scope;
  if (!isOpen(id)) return;
  content.forgetUpdates();
  clearSelection();
  reloadContent(id, { check: true });
}

export function initBulk() {
  for (const button of $$('#mBulk [data-bulk]'))
    button.onclick = () => runBulk(button.dataset.bulk);
  $('#mBulkClear').onclick = clearSelection;
  $('#mUpdateAll').onclick = () => {
    clearSelection();
    select(content.outdated, true);
    runBulk('update');
  };
}
