// What the user arranges: favourites, groups and the manual order.
import { confirmDialog, promptDialog } from '../../core/dialogs.js';
import { Hook } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import {
  S,
  getPath,
  instMeta,
  peekMeta,
  saveSettingsSoon,
  setCfg,
  setPath,
} from '../../core/settings.js';
import { toast } from '../../core/status.js';
import { LIB, groupOf, groups, isFavorite, sortedInstances } from './state.js';

/** Runs after each change. */
export const rearranged = new Hook();

function commit() {
  saveSettingsSoon();
  rearranged.run();
}

export function toggleFavorite(id) {
  instMeta(id).favorite = !isFavorite(id);
  commit();
}

/** Moves an instance into a group, or with null out of any. */
export function setGroup(id, groupId) {
  if (groupId) instMeta(id).group = groupId;
  else delete instMeta(id).group;
  commit();
}

/** Puts an instance in front of another, and into that one's group. */
export function moveBefore(id, targetId) {
  const order = sortedInstances(LIB.list)
    .map((instance) => instance.id)
    .filter((other) => other !== id);
  order.splice(Math.max(0, order.indexOf(targetId)), 0, id);
  setPath('library.order', order);
  if (getPath('library.sortBy') !== 'manual') {
    setCfg('library.sortBy', 'manual');
    toast(t('Sorting switched to manual order'));
  }
  setGroup(id, groupOf(targetId));
}

export async function newGroup() {
  const name = await promptDialog(t('New group'));
  if (!name) return;
  const group = { id: `g${Date.now().toString(36)}`, name, collapsed: false };
  setPath('library.groups', [...groups(), group]);
  commit();
}

export async function renameGroup(group) {
  const name = await promptDialog(t('Rename group'), group.name);
  if (!name) return;
  group.name = name;
  commit();
}

export async function deleteGroup(group) {
  const title = t('Delete group "{0}"?', [group.name]);
  const text = t('The instances stay and move to "Ungrouped".');
  if (!(await confirmDialog(title, text, t('Delete'), 'delete'))) return;
  setPath(
    'library.groups',
    groups().filter(({ id }) => id !== group.id),
  );
  for (const id of Object.keys(S.data.instances ?? {}))
    if (peekMeta(id).group === group.id) delete instMeta(id).group;
  commit();
}
