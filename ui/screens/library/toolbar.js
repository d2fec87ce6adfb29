import { $, $$, el, fill, fillSelect, markActive } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { getPath, setCfg, setPath } from '../../core/settings.js';
import { newGroup } from './arrange.js';
import { applyCardSize, renderLibraryItems } from './grid.js';
import { LIB, SORTS, VIEWS, allTags, libraryView } from './state.js';

function change(key, value) {
  setCfg(`library.${key}`, value);
  renderLibrary();
}

const viewButton = ([view, label]) =>
  el('button', { dataset: { v: view }, onclick: () => change('view', view) }, t(label));

function sizeSlider() {
  const oninput = ({ target }) => {
    setCfg('library.cardSize', Number(target.value));
    applyCardSize();
  };
  const slider = el('input', {
    id: 'libSize',
    type: 'range',
    min: 150,
    max: 340,
    step: 10,
    oninput,
  });
  return el('label', { id: 'libSizeWrap', className: 'lib-size' }, t('Size'), slider);
}

const choice = (id, title, key) =>
  el('select', { id, title, onchange: ({ target }) => change(key, target.value) });

function favoritesBox() {
  const onchange = ({ target }) => change('favoritesFirst', target.checked);
  return el(
    'label',
    { className: 'check' },
    el('input', { id: 'libFav', type: 'checkbox', onchange }),
    t('Favorites first'),
  );
}

function searchField() {
  const oninput = ({ target }) => {
    LIB.search = target.value.trim().toLowerCase();
    renderLibraryItems();
  };
  return el('input', {
    id: 'libSearch',
    className: 'lib-search',
    placeholder: t('Filter…'),
    value: LIB.search,
    oninput,
  });
}

function buildToolbar(toolbar) {
  const sorts = Object.entries(SORTS).map(([sort, label]) => [sort, t(label)]);
  fill(
    toolbar,
    el('div', { className: 'seg' }, Object.entries(VIEWS).map(viewButton)),
    sizeSlider(),
    fillSelect(choice('libSort', t('Sort by'), 'sortBy'), sorts),
    favoritesBox(),
    choice('libTag', t('Filter by tag'), 'tagFilter'),
    searchField(),
    el('button', { className: 'm-btn', onclick: newGroup }, t('+ Group')),
  );
}

function syncTagFilter() {
  const tags = allTags();
  if (!tags.includes(getPath('library.tagFilter'))) setPath('library.tagFilter', '');
  const options = [['', t('All tags')], ...tags.map((tag) => [tag, tag])];
  fillSelect($('#libTag'), options, getPath('library.tagFilter')).hidden = tags.length === 0;
}

function syncToolbar() {
  markActive($$('#libToolbar .seg button'), (button) => button.dataset.v === libraryView());
  $('#libSizeWrap').hidden = libraryView() !== 'cards';
  $('#libSize').value = getPath('library.cardSize');
  $('#libSort').value = getPath('library.sortBy');
  $('#libFav').checked = getPath('library.favoritesFirst');
  syncTagFilter();
}

/** Brings the toolbar and the instances up to date with the settings. */
export function renderLibrary() {
  const toolbar = $('#libToolbar');
  if (toolbar.childElementCount === 0) buildToolbar(toolbar);
  toolbar.hidden = !getPath('library.showToolbar');
  if (toolbar.hidden) LIB.search = $('#libSearch').value = '';
  syncToolbar();
  renderLibraryItems();
}
