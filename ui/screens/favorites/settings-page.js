import { invoke } from '../../core/bridge.js';
import { panel, selCtl, translatedOptions } from '../../core/controls.js';
import { $$, el, fill, fillSelect, noteEl } from '../../core/dom.js';
import {
  FAV_KINDS,
  FAV_MODES,
  favFind,
  favList,
  favRemove,
  favToggle,
} from '../../core/favorites.js';
import { SEARCH_DELAY_MS, createFeed } from '../../core/feed.js';
import { t } from '../../core/i18n.js';
import { iconButton } from '../../core/icons.js';
import { hitItem, rowButton, viewButton } from '../../core/rows.js';
import { debounce } from '../../core/timing.js';
import { favLists, favSummary, rowsByKind } from './rows.js';

/** The kind that is searched for. It outlives the page. */
let kind = 'mod';

/** The search list of the page that was built last. */
let feed = null;

const searchSoon = debounce(() => feed.reset(), SEARCH_DELAY_MS);

function paintAddButton(button) {
  const isFavorite = Boolean(favFind(button.dataset.project));
  button.textContent = isFavorite ? t('★ Favorite') : t('☆ Add');
  button.classList.toggle('accent', isFavorite);
  return button;
}

function resultRow(hit, onChange) {
  const toggle = () => {
    favToggle(hit, kind);
    onChange();
  };
  const button = rowButton('', toggle);
  button.dataset.project = hit.project_id;
  return hitItem(hit, paintAddButton(button), { description: false });
}

function favoriteRow(favorite, onChange) {
  const remove = () => {
    favRemove(favorite.projectId);
    onChange();
  };
  return el(
    'div',
    { className: 'item' },
    favSummary(favorite),
    viewButton(favorite.kind, favorite.slug || favorite.projectId),
    iconButton('✕', t('Remove from favorites'), remove, 'del'),
  );
}

function drawFavorites(list, onChange) {
  const hint = t(
    'No favorites yet. Search below or tap the star next to any mod, resource pack or shader.',
  );
  const rows = rowsByKind((favorite) => favoriteRow(favorite, onChange));
  fill(list, favList().length > 0 ? rows : noteEl(hint));
}

/** The panel that finds further favourites. It makes `feed` anew. */
function searchPanel(onChange) {
  const kinds = fillSelect(
    el('select', { ariaLabel: t('Type') }),
    translatedOptions(FAV_KINDS),
    kind,
  );
  const field = el('input', { className: 'grow', placeholder: t('Search Modrinth…') });
  const box = el('div', { className: 'list fav-results' });
  const pagerBox = el('div', { className: 'pager' });
  const filters = { mcVersion: null, loader: null, sort: null };
  const fetchPage = (offset) =>
    invoke('discover_search', { projectType: kind, query: field.value.trim(), ...filters, offset });
  feed = createFeed({ box, pagerBox, fetchPage, row: (hit) => resultRow(hit, onChange) });
  field.oninput = searchSoon;
  kinds.onchange = () => {
    kind = kinds.value;
    feed.reset();
  };
  return panel(
    'Add favorites',
    el('div', { className: 'fav-search' }, kinds, field),
    box,
    pagerBox,
  );
}

const modePanel = () =>
  panel(
    'When you create an instance',
    selCtl(
      'Your favorites',
      'favorites.onCreate',
      FAV_MODES,
      null,
      'Favorites are added right after the instance is created. Only those that exist for its Minecraft version and loader are installed.',
    ),
  );

export function buildFavorites(box, { searching = false } = {}) {
  searchSoon.cancel();
  feed?.clear();
  if (searching) return fill(box, modePanel());

  const list = favLists();
  const onChange = () => {
    drawFavorites(list, onChange);
    $$('.fav-results [data-project]', box).forEach(paintAddButton);
  };
  fill(box, modePanel(), panel('Your favorites', list), searchPanel(onChange));
  onChange();
  feed.reset();
}
