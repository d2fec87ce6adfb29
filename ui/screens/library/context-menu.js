import { $, dismissOnOutsidePress, el, fill } from '../../core/dom.js';
import { requests } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { duplicateInstance, remove } from '../../core/instances.js';
import { games } from '../../core/play-state.js';
import { toggleGame } from '../../core/play.js';
import { isPinned, pinToggle } from '../sidebar/index.js';
import { setGroup, toggleFavorite } from './arrange.js';
import { groupOf, groups, isFavorite } from './state.js';

const MARGIN = 4;

/** What had the keyboard's focus before the menu took it. */
let opener = null;

function hideCtx() {
  if ($('#ctx').contains(document.activeElement)) opener.focus({ preventScroll: true });
  $('#ctx').hidden = true;
}

function entry(label, action, className = '') {
  const onclick = () => {
    hideCtx();
    action();
  };
  return el('button', { className, onclick }, label);
}

const separator = () => el('div', { className: 'sep' });

export const favoriteLabel = (id) =>
  t(isFavorite(id) ? 'Remove from favorites' : 'Add to favorites');

function groupEntries(id) {
  if (groups().length === 0) return [];
  const choices = [...groups(), { id: null, name: t('Ungrouped') }];
  return [
    separator(),
    el('div', { className: 'lbl' }, t('Move to group')),
    choices.map((group) =>
      entry(`${group.id === groupOf(id) ? '✓ ' : ''}${group.name}`, () => setGroup(id, group.id)),
    ),
  ];
}

export function showCtx(x, y, instance) {
  const { id } = instance;
  const menu = $('#ctx');
  const wasRunning = games.get(id) === 'running';
  fill(
    menu,
    entry(t(wasRunning ? 'Stop' : 'Play'), () => {
      // The game may have started or ended under the open menu: "Play" must never stop it.
      if (wasRunning === (games.get(id) === 'running')) toggleGame(id);
    }),
    entry(t('Open'), () => requests.openDetail.run(id)),
    separator(),
    entry(favoriteLabel(id), () => toggleFavorite(id)),
    entry(t(isPinned(id) ? 'Unpin from sidebar' : 'Pin to sidebar'), () => pinToggle(id)),
    entry(t('Edit look and tags…'), () => requests.openInstanceTab.run(id, 'options')),
    entry(t('Add favorites…'), () => requests.offerFavorites.run(instance, { force: true })),
    groupEntries(id),
    separator(),
    entry(t('Duplicate'), () => duplicateInstance(id)),
    entry(t('Delete'), () => remove(instance), 'danger-t'),
  );
  menu.hidden = false;
  const inside = (at, size, room) => `${Math.max(MARGIN, Math.min(at, room - size - MARGIN))}px`;
  menu.style.left = inside(x, menu.offsetWidth, innerWidth);
  menu.style.top = inside(y, menu.offsetHeight, innerHeight);
  opener = document.activeElement;
  menu.focus();
}

export function initContextMenu() {
  dismissOnOutsidePress('#ctx', hideCtx);
  addEventListener('blur', hideCtx);
}
