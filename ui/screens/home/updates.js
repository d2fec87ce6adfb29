// The Updates block of Home.
import { coverEl } from '../../core/covers.js';
import { $, el, fill, noteEl } from '../../core/dom.js';
import { hooks, requests } from '../../core/hooks.js';
import { t, tr } from '../../core/i18n.js';
import { itemText, rowButton } from '../../core/rows.js';
import { setStatus, showError } from '../../core/status.js';
import { checkAllUpdates } from './update-check.js';

/** The result that the block shows; null while it shows a note instead. */
let shown = null;

const failureText = (error) => t('Could not check for updates: {0}', [tr(error)]);

function updateRow({ instance, pack, count }) {
  const parts = [
    pack && t('Modpack {0} → {1}', [pack.current, pack.latest]),
    count > 0 && t(count === 1 ? '{0} content update' : '{0} content updates', [count]),
  ];
  const updatePack = () => requests.runModpackUpdate.run(instance);
  return el(
    'div',
    { className: 'item' },
    coverEl(instance),
    itemText(instance.name, parts.filter(Boolean).join(' · ')),
    pack && rowButton(t('Update modpack'), updatePack, 'primary small'),
    rowButton(t('Open'), () => requests.openDetail.run(instance.id)),
  );
}

/** Shows a result of `checkAllUpdates`. */
export function renderUpdateRows({ rows, error }) {
  shown = { rows, error };
  const note = error ? failureText(error) : t('Everything is up to date.');
  fill($('#homeUpdates'), rows.length > 0 ? rows.map(updateRow) : noteEl(note));
}

/** Keeps the rows true when an instance is renamed or deleted, or its modpack is updated. */
function followInstances(instances) {
  if (!shown) return;
  const rows = shown.rows.flatMap(({ instance: before, pack, count }) => {
    const instance = instances.find(({ id }) => id === before.id);
    const isSamePack = instance?.modpack?.version_id === before.modpack?.version_id;
    const row = { instance, pack: isSamePack ? pack : null, count };
    return instance && (row.pack || count > 0) ? [row] : [];
  });
  renderUpdateRows({ ...shown, rows });
}

function announce({ rows, error }) {
  if (rows.length > 0) setStatus(t('{0} instance(s) have updates', [rows.length]));
  else if (error) showError(failureText(error));
  else setStatus(t('Everything is up to date'));
}

async function checkNow() {
  const box = $('#homeUpdates');
  const before = { shown, nodes: [...box.childNodes] };
  $('#homeCheck').disabled = true;
  shown = null;
  fill(box, noteEl(t('Checking…')));
  const result = await checkAllUpdates();
  $('#homeCheck').disabled = false;
  if (result) {
    announce(result);
    renderUpdateRows(result);
  } else {
    shown = before.shown;
    fill(box, before.nodes);
  }
}

export function initUpdates() {
  $('#homeCheck').onclick = checkNow;
  hooks.instancesLoaded.add(followInstances);
}
