// One instance, as a card or as a row.
import { accentStyle } from '../../core/colors.js';
import { coverEl } from '../../core/covers.js';
import { chipEl, classes, el, ownClick, pressable, tagEl } from '../../core/dom.js';
import { fmtDate, fmtPlaytime, loaderLabel } from '../../core/format.js';
import { requests } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { ICON_COPY, svg } from '../../core/icons.js';
import { duplicateInstance, remove } from '../../core/instances.js';
import { games } from '../../core/play-state.js';
import { playButton } from '../../core/play.js';
import { getPath, peekMeta } from '../../core/settings.js';
import { asList } from '../../core/values.js';
import { toggleFavorite } from './arrange.js';
import { favoriteLabel, showCtx } from './context-menu.js';
import { draggableItem } from './drag.js';
import { isFavorite, tagsOf } from './state.js';

const shows = (field) => asList(getPath('library.cardFields')).includes(field);

const instChips = (instance) =>
  [shows('version') && instance.mc_version, shows('loader') && loaderLabel(instance)]
    .filter(Boolean)
    .map(chipEl);

const instStats = ({ played_secs: secs, last_played: last }) =>
  [
    shows('playtime') && secs && t('Played {0}', [fmtPlaytime(secs)]),
    shows('lastPlayed') && last && t('Last played {0}', [fmtDate(last)]),
  ].filter(Boolean);

const favButton = (id) =>
  el(
    'button',
    {
      className: classes('fav', isFavorite(id) && 'on'),
      title: favoriteLabel(id),
      onclick: ownClick(() => toggleFavorite(id)),
    },
    isFavorite(id) ? '★' : '☆',
  );

/** A button that is disabled while the instance's game starts or runs. */
const idleButton = (id, className, title, content, action) =>
  el(
    'button',
    { className, title, dataset: { id }, disabled: games.has(id), onclick: ownClick(action) },
    content,
  );

const dupButton = ({ id }) =>
  idleButton(id, 'dup', t('Duplicate'), svg(ICON_COPY), () => duplicateInstance(id));
const delButton = (instance) =>
  idleButton(instance.id, 'del', t('Delete'), '✕', () => remove(instance));

function itemFrame(className, instance, ...children) {
  const { id } = instance;
  const props = {
    className,
    dataset: { id },
    style: accentStyle(peekMeta(id).accent),
    onclick: () => requests.openDetail.run(id),
    oncontextmenu: (event) => {
      event.preventDefault();
      showCtx(event.clientX, event.clientY, instance);
    },
    // The web view makes no "contextmenu" event of these keys.
    onkeydown: (event) => {
      if (event.key !== 'ContextMenu' && !(event.key === 'F10' && event.shiftKey)) return;
      event.preventDefault();
      const { x, y, width, height } = event.target.getBoundingClientRect();
      showCtx(x + width / 2, y + height / 2, instance);
    },
  };
  return draggableItem(pressable(el('div', props, children)), id);
}

export function libCard(instance) {
  const { id, name } = instance;
  const chips = instChips(instance);
  const tags = tagsOf(id).map(tagEl);
  const body = el(
    'div',
    { className: 'body' },
    el('h3', { title: name }, name),
    chips.length > 0 && el('div', { className: 'chips' }, chips),
    tags.length > 0 && el('div', { className: 'tags' }, tags),
    instStats(instance).map((text) => el('div', { className: 'stat' }, text)),
    playButton(id),
  );
  return itemFrame(
    'card',
    instance,
    favButton(id),
    coverEl(instance, 'cover'),
    body,
    dupButton(instance),
    delButton(instance),
  );
}

export function libRow(instance) {
  const { id, name } = instance;
  const stats = instStats(instance).map((text) => el('span', {}, text));
  return itemFrame(
    'lib-row surface',
    instance,
    coverEl(instance),
    el('div', { className: 'nm', title: name }, name),
    el('div', { className: 'meta' }, instChips(instance), stats, tagsOf(id).map(tagEl)),
    el('div', { className: 'meta' }, favButton(id), playButton(id)),
  );
}
