// The dialog that switches an installed file to another version of its project.
import { invoke } from '../../core/bridge.js';
import { $, el, fill, noteEl } from '../../core/dom.js';
import { t, tr } from '../../core/i18n.js';
import { itemText, rowButton } from '../../core/rows.js';
import { setStatus } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { itemName, setVersion } from './installed.js';

const beginLoad = staleGuard();

async function install(item, version) {
  const words = [itemName(item), version.version_number];
  $('#versionDialog').close();
  setStatus(t('Installing {0} {1}…', words));
  if (await setVersion(item, version.id)) setStatus(t('{0} is now {1}', words));
}

function versionRow(version, isCurrent, choose) {
  const button = rowButton(isCurrent ? t('Current') : t('Install'), choose, 'primary small');
  button.disabled = isCurrent;
  const details = `${version.version_type} · ${version.date_published.slice(0, 10)}`;
  return el('div', { className: 'item' }, itemText(version.version_number, details), button);
}

/** `info` is the item's update entry, if it has one. `afterInstall` runs whatever the outcome. */
export async function openVersions(item, info, afterInstall) {
  const isStale = beginLoad();
  const { id, kind } = item.scope;
  const projectId = item.project_id ?? info.project_id;
  const currentIds = [item.version_id, info?.up_to_date && info.version_id];
  const row = (version) =>
    versionRow(version, currentIds.includes(version.id), () =>
      install(item, version).then(afterInstall),
    );
  $('#versionTitle').textContent = t('{0} – versions', [itemName(item)]);
  fill($('#versionList'), noteEl(t('Loading…')));
  $('#versionDialog').showModal();
  const content = await invoke('list_versions', { id, kind, projectId }).then(
    (versions) => (versions.length > 0 ? versions.map(row) : noteEl(t('No compatible versions.'))),
    (error) => noteEl(tr(String(error))),
  );
  if (!isStale()) fill($('#versionList'), content);
}
