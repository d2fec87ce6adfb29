// Asks which instance, and for a data pack which world, receives a project.
import { invoke } from '../../core/bridge.js';
import { $, el, fill, fillSelect } from '../../core/dom.js';
import { loaderLabel } from '../../core/format.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { namedError, setStatus, showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';

/** What the dialog is about: { hit, type, instances }. */
let installTarget = null;

const beginOpening = staleGuard();
const beginUpdate = staleGuard();

const takes = (instance, type) => type !== 'mod' || instance.loader !== 'vanilla';

const chosenInstance = () =>
  installTarget.instances.find((instance) => instance.id === $('#idInst').value);

function instanceOption(instance, type) {
  const label = `${instance.name} (${instance.mc_version} · ${loaderLabel(instance)})`;
  const disabled = !takes(instance, type);
  const text = disabled ? `${label} – ${t('needs a mod loader')}` : label;
  return el('option', { value: instance.id, disabled }, text);
}

/** An instance of `preferredVersion` is chosen beforehand, if one can take the project. */
export async function openInstallDialog(hit, type, preferredVersion) {
  const isStale = beginOpening();
  const instances = await invoke('list_instances').catch(showError);
  if (!instances || isStale()) return;
  if (instances.length === 0) return showError(t('Create an instance first (Library).'));
  installTarget = { hit, type, instances };

  const usable = instances.filter((instance) => takes(instance, type));
  const preferred = usable.find((instance) => instance.mc_version === preferredVersion);
  $('#idTitle').textContent = t('Install {0}', [hit.title]);
  fill(
    $('#idInst'),
    instances.map((instance) => instanceOption(instance, type)),
  );
  $('#idInst').value = (preferred ?? usable[0] ?? instances[0]).id;
  $('#idWorldRow').hidden = type !== 'datapack';
  updateInstallDialog();
  $('#installDialog').showModal();
}

function setUsable(isUsable, note = '') {
  $('#idGo').disabled = !isUsable;
  $('#idNote').textContent = note;
  $('#idNote').hidden = !note;
}

async function updateInstallDialog() {
  const isStale = beginUpdate();
  const instance = chosenInstance();
  if (!takes(instance, installTarget.type))
    return setUsable(false, t('This instance cannot take this project.'));
  if (installTarget.type !== 'datapack') return setUsable(true);

  // Until this instance's worlds are there, nothing may be installed into a namesake of another's.
  setUsable(false);
  fill($('#idWorld'));
  const worlds = await invoke('list_worlds', { id: instance.id }).catch(() => []);
  if (isStale()) return;
  fillSelect(
    $('#idWorld'),
    worlds.map((world) => [world, world]),
  );
  if (worlds.length > 0) setUsable(true);
  else setUsable(false, t('This instance has no worlds yet. Start it once and create a world.'));
}

async function install() {
  const { hit, type: kind } = installTarget;
  const { id, name } = chosenInstance();
  const world = kind === 'datapack' ? $('#idWorld').value : null;
  const place = name || t('the instance');
  $('#installDialog').close();
  setStatus(t('Installing {0}…', [hit.title]));
  try {
    const installed = await invoke('install_mod', { id, kind, world, projectId: hit.project_id });
    const titles = installed.map(({ title }) => title).join(', ');
    setStatus(
      installed.length > 0
        ? t('Installed {0} in {1}', [titles, place])
        : t('{0} is already in {1}', [hit.title, place]),
    );
  } catch (error) {
    showError(namedError(hit.title, error));
  }
  hooks.contentChanged.run(id);
}

export function initInstallDialog() {
  $('#idInst').onchange = updateInstallDialog;
  $('#idGo').onclick = install;
}
