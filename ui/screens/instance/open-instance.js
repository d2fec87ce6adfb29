// What both layouts of the instance page do with the open instance.
import { invoke } from '../../core/bridge.js';
import { current, setCurrent } from '../../core/instance-page.js';
import { t } from '../../core/i18n.js';
import { names, refresh } from '../../core/instances.js';
import { setStatus, showError } from '../../core/status.js';
import { showTab } from '../../core/tabs.js';
import { staleGuard } from '../../core/timing.js';

const beginOpen = staleGuard();

export const isOpen = (id) => current?.id === id;

/** The user has gone elsewhere: an instance that is still being read must not open any more. */
export const cancelOpening = () => void beginOpen();

/** Reads an instance and makes it the open one. Resolves with false if that failed or is too late. */
export async function openInstance(id) {
  const isStale = beginOpen();
  const instance = await invoke('get_instance', { id }).catch(showError);
  if (!instance || isStale()) return false;
  names.set(id, instance.name);
  setCurrent(instance);
  return true;
}

/** Takes a command's newer record of an instance, and tells whether that is still the open one. */
export function adopt(instance) {
  if (!isOpen(instance.id)) return false;
  setCurrent(instance);
  return true;
}

export function backToLibrary() {
  showTab('instances');
  refresh().catch(showError);
}

export const openGameFolder = () => invoke('open_folder', { id: current.id }).catch(showError);

export function fillMemory({ min, max, jvm }) {
  min.value = current.min_mem_mb;
  max.value = current.max_mem_mb;
  jvm.value = current.extra_jvm_args.join(' ');
}

/** Stores what the three fields hold. Resolves with whether it worked. */
export async function saveMemory({ min, max, jvm }) {
  const instance = await invoke('update_instance_settings', {
    id: current.id,
    minMemMb: Number(min.value),
    maxMemMb: Number(max.value),
    jvmArgs: jvm.value,
  }).catch(showError);
  if (!instance) return false;
  adopt(instance);
  setStatus(t('Settings saved'));
  return true;
}
