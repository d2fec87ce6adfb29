// The Content tab: the installed files, with their filters and the selection.
import { setVars } from '../../core/appearance.js';
import { refill } from '../../core/controls.js';
import { $, $$, el, fill, markActive } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { locale, t } from '../../core/i18n.js';
import { current } from '../../core/instance-page.js';
import { RowList } from '../../core/row-list.js';
import { staleGuard } from '../../core/timing.js';
import { paintUpdateAll } from '../content/controls.js';
import {
  InstalledContent,
  itemKey,
  listItems,
  sortByName,
  updateOne,
} from '../content/installed.js';
import { installEnded } from '../content/queue.js';
import { fillWorlds, scopeOf } from '../content/scope.js';
import { openVersions } from '../content/versions.js';
import { NO_WORLDS, openAdd } from './add-dialog.js';
import { contentRow, headCells, shownColumns } from './content-row.js';
import { isOpen } from './open-instance.js';
import { emptyEl, isShowing } from './tabs.js';

/** The kinds under "All". Data packs belong to one world, so only their own filter lists them. */
const M_KINDS = ['mod', 'resourcepack', 'shader'];

export const content = new InstalledContent();

/** The keys of the selected items. */
const selected = new Set();
let filter = 'all';
let world = null;

/** Why there are no items, when it is not for lack of files: an English text, or null. */
let emptyReason = null;

const beginLoad = staleGuard();

const shownItems = () => content.matching($('#mSearch').value);
const isSelected = (item) => selected.has(itemKey(item));
export const selectedItems = () => content.items.filter(isSelected);

/** Lists the content again if it is that of the instance `id`. */
export const reloadContent = (id, options) => isShowing() && isOpen(id) && loadContent(options);

function afterVersionChange(item) {
  content.forgetUpdate(item);
  return reloadContent(item.scope.id);
}

const actions = {
  select,
  update: (item, update) => updateOne(item, update).then(() => afterVersionChange(item)),
  chooseVersion: (item) => openVersions(item, content.infoOf(item), () => afterVersionChange(item)),
  toggle: (item, enabled) => content.toggle(item, enabled).then(() => reloadContent(item.scope.id)),
  remove: async (item) => (await content.remove(item)) && reloadContent(item.scope.id),
};

const rowState = (item) => ({
  columns: shownColumns(),
  info: content.infoOf(item),
  update: content.updateOf(item),
});

const rows = new RowList($('#mRows'), {
  key: itemKey,
  look: (item) => [item, rowState(item), locale()],
  row: (item) => contentRow(item, { ...rowState(item), selected: isSelected(item) }, actions),
});

const selectAllBox = el('input', {
  id: 'mSelAll',
  type: 'checkbox',
  onchange: () => select(shownItems(), selectAllBox.checked),
});

export function select(items, isWanted) {
  for (const key of items.map(itemKey)) {
    if (isWanted) selected.add(key);
    else selected.delete(key);
  }
  renderSelection();
}

export const clearSelection = () => select(content.items, false);

function renderSelection() {
  const shown = shownItems();
  for (const box of $$('#mRows .m-select')) box.checked = selected.has(box.value);
  selectAllBox.checked = shown.length > 0 && shown.every(isSelected);
  $('#mBulk').classList.toggle('show', selected.size > 0);
  $('#mBulkText').textContent = t('{0} selected', [selected.size]);
  $('#mBulk [data-bulk="update"]').hidden = !content.outdated.some(isSelected);
}

/** The actions have a fixed width, so that the other columns line up from row to row. */
function renderHead(hasUpdates) {
  const columns = shownColumns();
  const widths = ['30px', 'minmax(0,2fr)', ...columns.map(() => 'minmax(0,1fr)')];
  const grid = {
    '--m-actions-w': hasUpdates ? '300px' : '196px',
    '--m-cols': [...widths, 'var(--m-actions-w)'].join(' '),
  };
  setVars(grid, $('#mTable'));
  selectAllBox.ariaLabel = t('Select all');
  refill($('#mHead'), selectAllBox, headCells(columns));
}

const addContent = () => openAdd(filter === 'all' ? 'mod' : filter, world);

function emptyState() {
  if (emptyReason) return emptyEl(t(emptyReason));
  if (content.items.length > 0) return emptyEl(t('No matches.'));
  const add = el('button', { className: 'primary', onclick: addContent }, t('Add content'));
  return emptyEl(el('p', {}, t('No content added yet.')), add);
}

export function renderContent() {
  const keys = new Set(content.items.map(itemKey));
  for (const key of selected) if (!keys.has(key)) selected.delete(key);
  const shown = shownItems();
  const updateCount = content.outdated.length;
  renderHead(updateCount > 0);
  if (shown.length > 0) rows.draw(shown);
  else rows.clear(emptyState());
  paintUpdateAll($('#mUpdateAll'), updateCount);
  renderSelection();
}

function showItems(items, reason = null) {
  content.items = items;
  emptyReason = reason;
  renderContent();
}

async function checkUpdates(isStale) {
  await content.checkUpdates([...new Set(content.items.map((item) => item.scope))], isStale);
  if (!isStale()) renderContent();
}

async function loadContent({ check = false } = {}) {
  const isStale = beginLoad();
  const { id } = current;
  if (filter === 'datapack') {
    const chosen = await fillWorlds($('#mWorld'), id, world, isStale);
    if (isStale()) return;
    world = chosen;
    if (world === null) return showItems([], NO_WORLDS);
  }
  const kinds = filter === 'all' ? M_KINDS : [filter];
  const items = await listItems(kinds.map((kind) => scopeOf(id, kind, world)));
  if (isStale()) return;
  showItems(sortByName(items));
  if (check) checkUpdates(isStale);
}

function setMFilter(chosen) {
  filter = chosen;
  markActive($$('#mFilters .m-chip'), (chip) => chip.dataset.filter === filter);
  $('#mWorld').hidden = filter !== 'datapack';
  showItems([], 'Loading…');
  loadContent({ check: true });
}

/** Begins anew, for an instance that has just been opened. */
export function resetContent() {
  world = null;
  content.clear();
  fill($('#mWorld'));
  $('#mSearch').value = '';
  setMFilter('all');
}

export function initContent() {
  for (const chip of $$('#mFilters .m-chip')) chip.onclick = () => setMFilter(chip.dataset.filter);
  $('#mWorld').onchange = ({ target }) => {
    world = target.value;
    setMFilter('datapack');
  };
  $('#mSearch').oninput = renderContent;
  $('#mAdd').onclick = addContent;
  installEnded.add(({ id }) => reloadContent(id));
  hooks.contentChanged.add(reloadContent);
}
