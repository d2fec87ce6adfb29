import { invoke } from '../../core/bridge.js';
import { confirmDialog, isDialogOpen } from '../../core/dialogs.js';
import { $, $$, el, fill } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';

/** The instance, its screenshots' names and the index of the one shown; null while closed. */
let shown = null;

/** What had the keyboard before the viewer opened. */
let opener = null;

const beginRead = staleGuard();

const shownName = () => shown.names[shown.idx];
const shownFile = () => ({ id: shown.id, rel: `screenshots/${shownName()}` });

/** The keyboard must not wander through what the viewer covers. */
function setViewerOpen(isOpen) {
  if (isOpen) opener = document.activeElement;
  $('#viewer').hidden = !isOpen;
  for (const covered of $$('#titlebar, #app')) covered.inert = isOpen;
  (isOpen ? $('#viewer') : opener)?.focus({ preventScroll: true });
}

export async function openViewer(id, names, idx) {
  if (idx < 0 || idx >= names.length) return;
  const isStale = beginRead();
  if (!shown) setViewerOpen(true);
  shown = { id, names, idx };
  // The previous picture must never stand above this name: "Delete" goes by the name.
  $('#vImg').removeAttribute('src');
  // A long name is cut, never the count beside it.
  fill($('#vName'), el('span', {}, names[idx]), `  (${idx + 1}/${names.length})`);
  try {
    const url = await invoke('read_screenshot', { id, name: names[idx] });
    if (!isStale()) $('#vImg').src = url;
  } catch (error) {
    if (!isStale()) showError(error);
  }
}

function closeViewer() {
  if (!shown) return;
  beginRead();
  shown = null;
  setViewerOpen(false);
  $('#vImg').removeAttribute('src');
}

const step = (by) => () => openViewer(shown.id, shown.names, shown.idx + by);

async function deleteShown(onDeleted) {
  const file = shownFile();
  const title = t('Delete "{0}"?', [shownName()]);
  if (!(await confirmDialog(title, t('The file will be deleted.'), t('Delete'), 'delete'))) return;
  await invoke('delete_file', file);
  closeViewer();
  onDeleted();
}

const KEYS = new Map([
  ['ArrowLeft', step(-1)],
  ['ArrowRight', step(1)],
  ['Escape', closeViewer],
]);

function onKey({ key, target }) {
  if (shown && !isDialogOpen() && !target.closest('#qs')) KEYS.get(key)?.();
}

export function initViewer(onDeleted) {
  $('#vPrev').onclick = step(-1);
  $('#vNext').onclick = step(1);
  $('#vFolder').onclick = () => invoke('open_path', shownFile()).catch(showError);
  $('#vDelete').onclick = () => deleteShown(onDeleted).catch(showError);
  $('#vClose').onclick = closeViewer;
  $('#viewer').onclick = (event) => {
    if (event.target === event.currentTarget) closeViewer();
  };
  document.addEventListener('keydown', onKey);
  hooks.tabChanged.add(closeViewer);
}
