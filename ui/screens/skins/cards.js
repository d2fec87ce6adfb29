// The sections and cards that skins and capes share.
import { confirmDialog } from '../../core/dialogs.js';
import { classes, el } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { ICON_PENCIL, iconButton, svg } from '../../core/icons.js';
import { getPath } from '../../core/settings.js';
import { setCollapsed } from './state.js';

/** A section that remembers under `key` whether it is collapsed. `intro` stands above the cards. */
export function skinSection({ key, title, count, cards, emptyText, intro }) {
  const show = (collapsed) => {
    section.classList.toggle('collapsed', collapsed);
    head.setAttribute('aria-expanded', !collapsed);
  };
  const onclick = () => {
    const collapsed = !section.classList.contains('collapsed');
    show(collapsed);
    setCollapsed(key, collapsed);
  };
  const head = el(
    'button',
    { className: 'sk-head', onclick },
    el('span', { className: 'chev' }, '▾'),
    el('span', { className: 'sk-title' }, title),
    el('span', { className: 'count' }, `(${count})`),
  );
  const content = cards.length > 0 ? cards : el('div', { className: 'lib-empty' }, emptyText);
  const section = el(
    'div',
    { className: 'sk-section', dataset: { key } },
    head,
    intro,
    el('div', { className: 'skin-grid' }, content),
  );
  show(getPath(`skins.collapsed.${key}`) === true);
  return section;
}

/** `view` holds the properties of the box around `picture`: its title and its click. */
export const card = ({ className, picture, view, name, meta, inUse, actions }) =>
  el(
    'div',
    { className: classes('skin-card surface', inUse && 'in-use', className) },
    el(
      'div',
      { className: 'sk-view', ...view },
      picture,
      inUse && el('span', { className: 'sk-badge' }, t('In use')),
    ),
    el('div', { className: 'sk-name', title: name }, name),
    meta && el('div', { className: 'sk-meta' }, meta),
    el('div', { className: 'sk-actions' }, actions),
  );

export const note = (text, className) => el('div', { className: classes('note', className) }, text);

export const plainButton = (label, onclick, title = '') =>
  el('button', { className: 'm-btn', title, onclick }, label);

export const useButton = (onclick, disabled = false) =>
  el('button', { className: 'primary small', disabled, onclick }, t('Use'));

export const renameButton = (title, rename) => iconButton(svg(ICON_PENCIL), title, rename);

/** Asks first, with `text` as the explanation. */
export function removeButton(name, text, remove) {
  const ask = async () => {
    if (await confirmDialog(t('Remove "{0}"?', [name]), text, t('Remove'), 'delete')) remove();
  };
  return iconButton('✕', t('Remove'), ask, 'del');
}
