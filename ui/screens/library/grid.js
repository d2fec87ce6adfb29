import { $, $$, classes, el, fill } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { ICON_PENCIL, iconButton, svg } from '../../core/icons.js';
import { getPath, saveSettingsSoon } from '../../core/settings.js';
import { openNew } from '../new-instance/index.js';
import { deleteGroup, renameGroup } from './arrange.js';
import { groupDropTarget } from './drag.js';
import { libCard, libRow } from './items.js';
import { groupOf, groups, isFiltering, libraryView, visibleInstances } from './state.js';

const ITEMS = '.lib-items > [data-id]';

const heading = (name, count) => [
  el('h3', {}, name),
  el('span', { className: 'count' }, `(${count})`),
];

function collapseButton(group) {
  const button = el(
    'button',
    { className: 'link', ariaLabel: group.name, ariaExpanded: !group.collapsed },
    el('span', { className: 'chev' }, '▾'),
  );
  button.onclick = () => {
    group.collapsed = !group.collapsed;
    button.ariaExpanded = !group.collapsed;
    button.closest('.lib-group').classList.toggle('collapsed', group.collapsed);
    saveSettingsSoon();
  };
  return button;
}

function header(group, count) {
  const parts = group
    ? [
        collapseButton(group),
        heading(group.name, count),
        el('span', { className: 'grow' }),
        iconButton(svg(ICON_PENCIL), t('Rename group'), () => renameGroup(group)),
        iconButton('✕', t('Delete group'), () => deleteGroup(group), 'del'),
      ]
    : heading(t('Ungrouped'), count);
  return groupDropTarget(el('div', { className: 'lib-group-head' }, parts), group?.id);
}

const newCard = () =>
  el(
    'button',
    { className: 'new-card', onclick: () => openNew() },
    el('span', {}, '+'),
    t('New instance'),
  );

function emptyText(group) {
  if (isFiltering()) return t('No matches.');
  return group ? t('Drop instances here.') : '';
}

function itemsBox(group, instances) {
  const view = libraryView();
  const box = el(
    'div',
    { className: `lib-items ${view}` },
    instances.map(view === 'cards' ? libCard : libRow),
  );
  if (view === 'cards' && !group && !isFiltering()) box.append(newCard());
  if (box.childElementCount === 0)
    box.append(el('div', { className: 'lib-empty' }, emptyText(group)));
  return instances.length > 0 ? box : groupDropTarget(box, group?.id);
}

/** The section of a group, or with null that of the ungrouped instances. */
function section(group, visible) {
  const hasGroups = groups().length > 0;
  const instances = visible.filter(({ id }) => groupOf(id) === (group?.id ?? null));
  if (!group && hasGroups && instances.length === 0 && isFiltering()) return null;
  return el(
    'div',
    { className: classes('lib-group', group?.collapsed && 'collapsed') },
    hasGroups && header(group, instances.length),
    itemsBox(group, instances),
  );
}

export function applyCardSize() {
  $('#grid').style.setProperty('--card-min', `${Number(getPath('library.cardSize')) || 220}px`);
}

/** Gives a function that puts the focus back on the same instance, wherever that is drawn next. */
function rememberFocus(grid) {
  const controls = (item) => [item, ...$$('button', item)];
  const before = document.activeElement.closest(ITEMS);
  const place = before && controls(before).indexOf(document.activeElement);
  return () => {
    const after = before && $$(ITEMS, grid).find((item) => item.dataset.id === before.dataset.id);
    if (after) controls(after)[place]?.focus({ preventScroll: true });
  };
}

/** Draws the instances again, leaving the toolbar as it is. */
export function renderLibraryItems() {
  const grid = $('#grid');
  const visible = visibleInstances();
  const needsNewButton = libraryView() !== 'cards' && groups().length === 0;
  const restoreFocus = rememberFocus(grid);
  applyCardSize();
  fill(
    grid,
    [...groups(), null].map((group) => section(group, visible)),
    needsNewButton &&
      el('button', { className: 'm-btn lib-new', onclick: () => openNew() }, t('+ New instance')),
  );
  restoreFocus();
  hooks.libraryDrawn.run(grid);
}
