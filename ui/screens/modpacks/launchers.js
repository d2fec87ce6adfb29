// The import dialog's list of the instances that other launchers keep.
import { invoke } from '../../core/bridge.js';
import { coverStyle } from '../../core/covers.js';
import { pickPath } from '../../core/dialogs.js';
import { $, el, fill, noteEl } from '../../core/dom.js';
import { initial, loaderLabel } from '../../core/format.js';
import { t, tr } from '../../core/i18n.js';
import { runImport } from '../../core/importing.js';
import { itemText, listHeading, rowButton } from '../../core/rows.js';
import { staleGuard } from '../../core/timing.js';

/** A launcher folder that the user has pointed out, or null. */
let impExtra = null;

const beginDetection = staleGuard();

function importExternal(launcher, { name, game_dir: gameDir }) {
  $('#importDialog').close();
  // The name tells apart the profiles that share one game folder.
  const args = { launcher: launcher.name, gameDir, name, extra: impExtra };
  const label = t('Copying {0}… this can take a while', [name]);
  runImport(label, () => invoke('import_external', args), { sync: false });
}

const instanceRow = (launcher, instance) =>
  el(
    'div',
    { className: 'item' },
    el('div', { className: 'ico', style: coverStyle(instance.name) }, initial(instance.name)),
    itemText(instance.name, `${instance.mc_version} · ${loaderLabel(instance)}`),
    rowButton(t('Import'), () => importExternal(launcher, instance), 'primary small'),
  );

const launcherSection = (launcher) => [
  listHeading(launcher.name, launcher.instances.length),
  launcher.instances.length === 0 && launcher.note && noteEl(tr(launcher.note)),
  launcher.instances.map((instance) => instanceRow(launcher, instance)),
];

/** A link that unfolds why each of these launchers gave no instances. */
function missingSection(launchers) {
  const reasons = noteEl(launchers.map(({ name, note }) => `${name}: ${tr(note)}`).join('\n'));
  reasons.hidden = true;
  const toggle = () => (reasons.hidden = !reasons.hidden);
  return [rowButton(t('Why is a launcher missing?'), toggle, 'link'), reasons];
}

async function chooseFolder() {
  const folder = await pickPath({ directory: true });
  if (!folder) return;
  impExtra = folder;
  showLaunchers();
}

function folderButton() {
  const button = rowButton(t('Choose a launcher folder…'), chooseFolder);
  button.title = t(
    'For launchers installed in a custom place: the data folder of the Modrinth App, the Prism/MultiMC folder or the CurseForge instances folder',
  );
  return button;
}

function launcherList(launchers) {
  const isShown = ({ instances, custom }) => instances.length > 0 || custom;
  const shown = launchers.filter(isShown);
  const missing = launchers.filter((launcher) => !isShown(launcher) && launcher.note);
  const hint = t(
    'No other launcher with instances was found. Use a .mrpack file, or choose the folder of your launcher below.',
  );
  return [
    shown.length > 0 ? shown.map(launcherSection) : noteEl(hint),
    missing.length > 0 && missingSection(missing),
    folderButton(),
  ];
}

export async function showLaunchers() {
  const isStale = beginDetection();
  fill($('#impList'), noteEl(t('Looking for other launchers…')));
  const content = await invoke('detect_launchers', { extra: impExtra }).then(
    launcherList,
    (error) => noteEl(tr(error)),
  );
  if (!isStale()) fill($('#impList'), content);
}
