import { invoke } from '../../core/bridge.js';
import { S, getPath, instMeta, peekMeta, saveSettingsSoon, setCfg } from '../../core/settings.js';
import { nowSeconds } from '../../core/timing.js';
import { asList } from '../../core/values.js';

const ID_LISTS = ['library.order', 'sidebar.pinnedInstances'];

// "Not found" is also said of a record that may not be read, so the system's cause decides.
const GONE = /^invalid instance id|^instance '.*' not found.*\(os error (2|20)\)/s;

/** The list also leaves out an instance whose record is damaged, and that one may come back. */
const isGone = (id) =>
  invoke('get_instance', { id: String(id) }).then(
    () => false,
    (error) => GONE.test(error),
  );

function forget(id) {
  delete S.data.instances?.[id];
  for (const path of ID_LISTS)
    setCfg(
      path,
      asList(getPath(path)).filter((other) => other !== id),
    );
}

/** Notes when each instance was first seen, and forgets what is stored about deleted ones. */
export async function pruneMeta(list) {
  const listed = new Set(list.map(({ id }) => id));
  for (const id of listed) {
    if (peekMeta(id).added) continue;
    instMeta(id).added = nowSeconds();
    saveSettingsSoon();
  }
  const stored = new Set([
    ...Object.keys(S.data.instances ?? {}),
    ...ID_LISTS.flatMap((path) => asList(getPath(path))),
  ]);
  const unlisted = [...stored].filter((id) => !listed.has(id));
  await Promise.all(unlisted.map(async (id) => (await isGone(id)) && forget(id)));
}
