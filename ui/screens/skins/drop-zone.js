// Adding PNG files to the skin or the cape library, by dropping them or through the file dialog.
import { invoke, listen } from '../../core/bridge.js';
import { pickPath } from '../../core/dialogs.js';
import { $$, classes, el, pressable } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { showError, toast } from '../../core/status.js';
import { b64FromBytes, bytesOf } from './bytes.js';
import { note } from './cards.js';
import { setCollapsed, skinsChanged } from './state.js';

const PNG_ENDING = /\.png$/i;

/** The library of each drop zone. */
const libraries = new WeakMap();

/** `existing` says that the library had the picture already. */
export function reportAdded({ name, existed }, existing = '"{0}" is already in your skins') {
  toast(t(existed ? existing : 'Added "{0}"', [name]));
}

function checkName(name) {
  if (!PNG_ENDING.test(name)) throw t('{0} is not a PNG file', [name]);
}

const addPath = (library, path) => invoke(library.addFile, { path });

function addDroppedPath(library, path) {
  checkName(path.split('/').pop());
  return addPath(library, path);
}

async function addDroppedFile(library, file) {
  checkName(file.name);
  const data = b64FromBytes(await bytesOf(file));
  return invoke(library.addData, { data, name: file.name.replace(PNG_ENDING, '') });
}

/** One after the other; a failure does not keep the rest out. */
async function addEach(library, sources, add) {
  let anyAdded = false;
  for (const source of sources) {
    try {
      reportAdded(await add(library, source), library.existing);
      anyAdded = true;
    } catch (error) {
      toast(String(error), true);
    }
  }
  if (!anyAdded) return;
  setCollapsed(library.section, false);
  await library.reload().catch(showError);
  skinsChanged.run();
}

async function addFromDialog(library) {
  const filters = [{ name: library.filterName, extensions: ['png'] }];
  await addEach(library, (await pickPath({ multiple: true, filters })) ?? [], addPath);
}

/**
 * `library` names its commands (`addFile`, `addData`), its `section`, the dialog's `filterName`,
 * how to `reload` it and, unless it holds skins, the text for a picture that it had (`existing`).
 */
export function dropZone({ title, hint, className, ...library }) {
  const zone = el(
    'div',
    { className: classes('dropzone', className), onclick: () => addFromDialog(library) },
    el('div', { className: 'dz-icon' }, '⇪'),
    el('div', { className: 't' }, title),
    note(hint),
  );
  zone.setAttribute('role', 'button');
  libraries.set(zone, library);
  return pressable(zone);
}

const zoneAt = (x, y) => document.elementFromPoint(x, y)?.closest('.dropzone');

function highlight(target) {
  for (const zone of $$('.dropzone')) zone.classList.toggle('over', zone === target);
}

function drop(zone, sources, add) {
  highlight(null);
  if (libraries.has(zone)) addEach(libraries.get(zone), sources, add);
}

/** Anywhere else a file would replace the page, so the default is prevented everywhere. */
function onFileDrag(type, handle) {
  document.addEventListener(type, (event) => {
    if (!event.dataTransfer?.types.includes('Files')) return;
    event.preventDefault();
    handle(event.target.closest?.('.dropzone'), event.dataTransfer);
  });
}

/** Files from the desktop come from the window, as paths; others come with the page's own events. */
export function initDropZones() {
  listen('file-drag', ({ payload: { x, y } }) => highlight(zoneAt(x, y)));
  listen('file-drag-leave', () => highlight(null));
  listen('file-drop', ({ payload: { paths, x, y } }) => drop(zoneAt(x, y), paths, addDroppedPath));
  onFileDrag('dragover', highlight);
  onFileDrag('dragleave', () => highlight(null));
  onFileDrag('drop', (zone, { files }) => drop(zone, [...files], addDroppedFile));
}
