// The Options tab. Every action takes its instance at the click: another may be open by its end.
import { invoke } from '../../core/bridge.js';
import { paintCover } from '../../core/covers.js';
import { confirmDialog, pickPath, pickSavePath } from '../../core/dialogs.js';
import { $ } from '../../core/dom.js';
import { loaderName } from '../../core/format.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { current, setCurrent } from '../../core/instance-page.js';
import { duplicateInstance, icons, names, refreshQuietly } from '../../core/instances.js';
import { games } from '../../core/play-state.js';
import { setStatus, showError } from '../../core/status.js';
import { showTab } from '../../core/tabs.js';
import { content, reloadContent } from './content.js';
import { renderMHeader } from './header.js';
import { chosenInstallation, fillInstallation, initInstallation } from './installation.js';
import { adopt, fillMemory, isOpen, openGameFolder, saveMemory } from './open-instance.js';
import { isShowing } from './tabs.js';

const memoryFields = { min: $('#oMin'), max: $('#oMax'), jvm: $('#oJvm') };

export function fillOptions() {
  $('#oName').value = current.name;
  fillMemory(memoryFields);
  paintCover($('#oIcon'), current);
  fillInstallation();
  hooks.optionsFilled.run(current);
}

/** Shows an instance that has another game version, loader or modpack version now. */
export function showReinstalled(instance) {
  if (!adopt(instance)) return;
  renderMHeader();
  fillOptions();
  content.forgetUpdates();
  reloadContent(instance.id, { check: true });
}

/** The sidebar's pins show the name and the icon as well. */
function showNewLook(id) {
  if (isOpen(id)) {
    paintCover($('#oIcon'), current);
    renderMHeader();
  }
  return refreshQuietly();
}

async function chooseIcon({ id }) {
  const filters = [{ name: t('Image'), extensions: ['png', 'jpg', 'jpeg', 'webp', 'gif'] }];
  const path = await pickPath({ multiple: false, filters });
  if (!path) return;
  icons.set(id, await invoke('set_icon', { id, path }));
  showNewLook(id);
}

async function clearIcon({ id }) {
  await invoke('clear_icon', { id });
  icons.delete(id);
  showNewLook(id);
}

async function rename({ id }) {
  const instance = await invoke('rename_instance', { id, name: $('#oName').value });
  names.set(id, instance.name);
  if (adopt(instance)) $('#oName').value = instance.name;
  setStatus(t('Name saved'));
  showNewLook(id);
}

async function changeInstallation({ id }) {
  const choice = chosenInstallation();
  const text = t(
    'Mods stay as they are and may not work with the new version. Check the Content tab for updates afterwards.',
  );
  if (!(await confirmDialog(t('Change installation?'), text, t('Change'), 'update'))) return;
  const instance = await invoke('change_installation', { id, ...choice });
  showReinstalled(instance);
  const installation = [loaderName(instance.loader), instance.mc_version];
  setStatus(t('Now {0} {1}. Check the Content tab for updates.', installation));
  await refreshQuietly();
}

async function exportPack({ id, name }) {
  const filters = [{ name: t('Modrinth modpack'), extensions: ['mrpack'] }];
  const path = await pickSavePath({ defaultPath: `${name}.mrpack`, filters });
  if (!path) return;
  setStatus(t('Exporting…'));
  const { linked, included } = await invoke('export_mrpack', { id, path });
  const counts = [linked, included];
  setStatus(t('Exported: {0} files linked from Modrinth, {1} files included in the pack', counts));
}

async function deleteInstance({ id, name }) {
  if (games.has(id)) return showError(t('Stop the instance before deleting it'));
  const text = t('Worlds, mods and settings of this instance will be lost.');
  if (!(await confirmDialog(t('Delete "{0}"?', [name]), text, t('Delete'), 'delete'))) return;
  await invoke('delete_instance', { id });
  if (isOpen(id)) {
    if (isShowing()) showTab('instances');
    setCurrent(null);
  }
  await refreshQuietly();
}

/** A handler that runs `action` on the open instance, and shows its rejection. */
const onInstance = (action) => (event) => {
  event.preventDefault();
  action(current).catch(showError);
};

export function initOptions() {
  initInstallation();
  $('#oIconPick').onclick = onInstance(chooseIcon);
  $('#oIconClear').onclick = onInstance(clearIcon);
  $('#oRename').onsubmit = onInstance(rename);
  $('#oApply').onclick = onInstance(changeInstallation);
  $('#oSaveMem').onclick = async () => (await saveMemory(memoryFields)) && hooks.memorySaved.run();
  $('#oFolder').onclick = openGameFolder;
  $('#oDuplicate').onclick = () => duplicateInstance(current.id);
  $('#oExport').onclick = onInstance(exportPack);
  $('#oDelete').onclick = onInstance(deleteInstance);
  hooks.instanceTabShown('options').add(fillOptions);
}
