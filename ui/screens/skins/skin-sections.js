// The skin half of the tab: toolbar, drop zone, the library and the default skins.
import { el, fillSelect } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { getPath, setCfg } from '../../core/settings.js';
import { card, plainButton, removeButton, renameButton, skinSection, useButton } from './cards.js';
import { dropZone } from './drop-zone.js';
import { skinFigure } from './figure.js';
import * as actions from './skin-actions.js';
import { SK, skinsChanged } from './state.js';

function choice(props, options, selected, choose) {
  const select = el('select', { ...props, onchange: () => choose(select.value) });
  return fillSelect(select, options, selected);
}

function toolbar() {
  const sorts = [
    ['added', t('Date added')],
    ['used', t('Last used')],
  ];
  const sortBy = (sort) => {
    setCfg('skins.sort', sort);
    skinsChanged.run();
  };
  return el(
    'div',
    { className: 'toolbar lib-toolbar' },
    el(
      'label',
      { className: 'lib-size' },
      t('Sort by'),
      choice({ title: t('Sort by') }, sorts, getPath('skins.sort'), sortBy),
    ),
    el('div', { className: 'grow' }),
    plainButton(t('Steal skin'), actions.stealSkin),
  );
}

const skinDropZone = () =>
  dropZone({
    title: t('Drop a skin here or click to browse'),
    hint: t('PNG file, 64×64 pixels'),
    filterName: t('Skin (PNG, 64×64)'),
    addFile: 'skin_add_file',
    addData: 'skin_add_data',
    section: 'your',
    reload: actions.reloadSkins,
  });

function skinCard(skin, { inUse, apply, extra }) {
  const invitation = SK.canApply
    ? 'Use this skin'
    : 'Sign in with a Microsoft account to use skins';
  const isUsable = SK.canApply && !inUse;
  const onclick = isUsable ? () => apply(skin) : null;
  return card({
    className: isUsable && 'usable',
    picture: skinFigure('sk-fig', skin),
    view: { title: t(inUse ? 'In use' : invitation), onclick },
    name: skin.name,
    meta: t(skin.variant === 'slim' ? 'Slim' : 'Classic'),
    inUse,
    actions: [!inUse && useButton(onclick, !isUsable), extra],
  });
}

function libraryCard(entry) {
  const models = [
    ['classic', t('Classic')],
    ['slim', t('Slim')],
  ];
  const extra = [
    choice({ className: 'sk-model', title: t('Model') }, models, entry.variant, (variant) =>
      actions.setSkinModel(entry, variant),
    ),
    renameButton(t('Rename skin'), () => actions.renameSkin(entry)),
    removeButton(
      entry.name,
      t('The skin is removed from your list. Your account keeps its current skin.'),
      () => actions.removeSkin(entry),
    ),
  ];
  const inUse = entry.id === SK.currentId;
  return skinCard(entry, { inUse, apply: actions.applyLibrarySkin, extra });
}

const defaultCard = (skin) =>
  skinCard(skin, { inUse: skin.id === SK.currentDefault, apply: actions.applyDefaultSkin });

function sortedSkins() {
  const key = getPath('skins.sort') === 'used' ? 'lastUsed' : 'added';
  const newestFirst = (a, b, time) => (b[time] ?? 0) - (a[time] ?? 0);
  return [...SK.entries].sort((a, b) => newestFirst(a, b, key) || newestFirst(a, b, 'added'));
}

function section(key, title, cards, emptyText) {
  return skinSection({ key, title, count: cards.length, cards, emptyText });
}

export const skinSections = () => [
  toolbar(),
  skinDropZone(),
  section(
    'your',
    t('Your skins'),
    sortedSkins().map(libraryCard),
    t('No skins yet. Add one above or steal one from a player.'),
  ),
  section(
    'defaults',
    t('Default skins'),
    (SK.defaults ?? []).map(defaultCard),
    t('The default skins could not be loaded.'),
  ),
];
