// The Files tab: a browser of the instance's game folder.
import { invoke } from '../../core/bridge.js';
import { confirmDialog, pickPath } from '../../core/dialogs.js';
import { $, classes, el, fill, pressable } from '../../core/dom.js';
import { fmtDate, fmtSize } from '../../core/format.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { ICON_TRASH, iconButton, svg } from '../../core/icons.js';
import { current } from '../../core/instance-page.js';
import { RowList } from '../../core/row-list.js';
import { setStatus, showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { isOpen } from './open-instance.js';
import { emptyEl, isShowingTab } from './tabs.js';

const ICON_FOLDER = 'M3 7h6l2 2h10v10H3z';
const ICON_FILE = 'M6 3h8l4 4v14H6zM14 3v4h4';
const ICON_EXTERNAL = 'M14 4h6v6M20 4l-9 9M10 6H5v13h13v-5';

/** The folder on show, relative to the game folder, which itself is the empty text. */
let shownFolder = '';

const beginLoad = staleGuard();

// An entry holds its instance and its whole path: a question may outlast the folder on show.
const rows = new RowList($('#fList'), {
  key: (entry) => entry.rel,
  look: (entry) => entry,
  row: fileRow,
});

const joinRel = (folder, name) => (folder ? `${folder}/${name}` : name);

export const openPath = (id, rel) => invoke('open_path', { id, rel }).catch(showError);

function renderCrumbs() {
  const link = (name, rel) =>
    el('button', { className: 'link', onclick: () => openFolder(rel) }, name);
  const parts = shownFolder ? shownFolder.split('/') : [];
  const below = parts.map((name, index) => [
    el('span', {}, '/'),
    link(name, parts.slice(0, index + 1).join('/')),
  ]);
  fill($('#fCrumbs'), link('game', ''), below);
}

async function deleteFile({ id, rel, name, is_dir: isFolder }) {
  const text = isFolder
    ? t('The folder and everything in it will be deleted.')
    : t('The file will be deleted.');
  if (!(await confirmDialog(t('Delete "{0}"?', [name]), text, t('Delete'), 'delete'))) return;
  await invoke('delete_file', { id, rel }).catch(showError);
  listAgain(id);
}

function fileRow(entry) {
  const { id, rel, name, is_dir: isFolder, size, modified } = entry;
  const row = el(
    'div',
    { className: classes('f-row', isFolder && 'folder') },
    svg(isFolder ? ICON_FOLDER : ICON_FILE),
    el('span', { className: 'f-name', title: name }, name),
    el('span', { className: 'f-size' }, !isFolder && fmtSize(size)),
    el('span', { className: 'f-date' }, modified !== null && fmtDate(modified)),
    iconButton(svg(ICON_EXTERNAL), t('Show in Explorer'), () => openPath(id, rel)),
    iconButton(svg(ICON_TRASH), t('Delete'), () => deleteFile(entry), 'del'),
  );
  if (isFolder) pressable(row).onclick = () => openFolder(rel);
  return row;
}

async function listFolder() {
  const isStale = beginLoad();
  const { id } = current;
  const entries = (await invoke('list_files', { id, rel: shownFolder }).catch(showError)) ?? [];
  if (isStale()) return;
  if (entries.length === 0) return rows.clear(emptyEl(t('This folder is empty.')));
  rows.draw(entries.map((entry) => ({ ...entry, id, rel: joinRel(shownFolder, entry.name) })));
}

function listAgain(id) {
  if (isOpen(id) && isShowingTab('files')) listFolder();
}

function openFolder(rel) {
  shownFolder = rel;
  renderCrumbs();
  rows.clear();
  listFolder();
}

async function addFiles(id, rel) {
  const paths = await pickPath({ multiple: true });
  if (!paths?.length) return;
  await invoke('add_files', { id, rel, paths }).then(
    (count) => setStatus(t('Added {0} file(s)', [count])),
    showError,
  );
  listAgain(id);
}

export function initFiles() {
  $('#fAdd').onclick = () => addFiles(current.id, shownFolder);
  $('#fOpen').onclick = () => openPath(current.id, shownFolder);
  hooks.instanceTabShown('files').add(() => openFolder(''));
}
