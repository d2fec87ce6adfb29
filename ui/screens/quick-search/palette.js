import { coverEl } from '../../core/covers.js';
import { $, $$, chipEl, el, fill } from '../../core/dom.js';
import { hooks, requests } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { games } from '../../core/play-state.js';
import { play } from '../../core/play.js';
import { itemText } from '../../core/rows.js';
import { toast } from '../../core/status.js';
import { clamp } from '../../core/values.js';
import { qsBuild } from './entries.js';

/** The entries shown, and the index of the highlighted one. */
const QS = { items: [], sel: 0 };

/** What had the keyboard before the search opened. */
let opener = null;

export const isQuickSearchOpen = () => !$('#qs').hidden;

function closeQuickSearch() {
  $('#qsInput').blur();
  $('#qs').hidden = true;
  opener?.focus({ preventScroll: true });
}

function qsRun({ inst, run }, openOnly) {
  closeQuickSearch();
  if (run) {
    run();
  } else if (openOnly || games.has(inst.id)) {
    requests.openDetail.run(inst.id);
  } else {
    play(inst.id);
    toast(t('Starting {0}…', [inst.name]));
  }
}

function highlight(index) {
  const rows = $$('#qsList .qs-item');
  QS.sel = clamp(index, 0, Math.max(rows.length - 1, 0));
  rows.forEach((row, at) => row.classList.toggle('sel', at === QS.sel));
  rows[QS.sel]?.scrollIntoView({ block: 'nearest' });
}

function entryRow(item, index) {
  const state = games.get(item.inst?.id);
  return el(
    'div',
    {
      className: 'qs-item',
      onclick: () => qsRun(item, false),
      onmousemove: () => index !== QS.sel && highlight(index),
    },
    item.inst ? coverEl(item.inst) : el('div', { className: 'ico action' }, '›'),
    itemText(item.label, item.desc),
    state && chipEl(t(state === 'running' ? 'Running' : 'Starting…')),
  );
}

function renderQs() {
  const nothing = el('div', { className: 'lib-empty' }, t('No matches.'));
  fill($('#qsList'), QS.items.length > 0 ? QS.items.map(entryRow) : nothing);
  highlight(QS.sel);
}

function search() {
  Object.assign(QS, { items: qsBuild($('#qsInput').value), sel: 0 });
  renderQs();
}

function openQuickSearch() {
  opener = document.activeElement;
  $('#qsInput').value = '';
  $('#qs').hidden = false;
  search();
  $('#qsInput').focus();
}

export const toggleQuickSearch = () =>
  isQuickSearchOpen() ? closeQuickSearch() : openQuickSearch();

const KEYS = new Map([
  ['Escape', closeQuickSearch],
  ['ArrowDown', () => highlight(QS.sel + 1)],
  ['ArrowUp', () => highlight(QS.sel - 1)],
  ['Enter', ({ shiftKey }) => QS.items[QS.sel] && qsRun(QS.items[QS.sel], shiftKey)],
]);

export function initQuickSearch() {
  const input = $('#qsInput');
  input.oninput = search;
  input.onkeydown = (event) => {
    // The keys only work in the field, so neither Tab nor a mouse press takes the focus from it.
    if (event.code === 'Tab') event.preventDefault();
    if (event.isComposing || !KEYS.has(event.key)) return;
    event.preventDefault();
    KEYS.get(event.key)(event);
  };
  $('#qs').onmousedown = (event) => {
    if (event.target !== input) event.preventDefault();
    if (event.target === event.currentTarget) closeQuickSearch();
  };
  hooks.buttonsUpdated.add(() => isQuickSearchOpen() && renderQs());
}
