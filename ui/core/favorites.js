// The projects that the user wants in every new instance, and the star that marks them.
import { $$ } from './dom.js';
import { t } from './i18n.js';
import { iconButton } from './icons.js';
import { S, getPath, setCfg } from './settings.js';
import { toast } from './status.js';
import { asList, isObject } from './values.js';

/** Data packs are missing because they belong to a world, and a new instance has none. */
export const FAV_KINDS = [
  ['mod', 'Mods'],
  ['resourcepack', 'Resource packs'],
  ['shader', 'Shaders'],
];

export const FAV_MODES = [
  ['ask', 'Ask me'],
  ['always', 'Add automatically'],
  ['never', 'Do nothing'],
];

const MAX_FAVORITES = 300;

const favKindOk = (kind) => FAV_KINDS.some(([known]) => known === kind);

/** Every favourite: { projectId, kind, title, icon, slug }. */
export const favList = () => asList(getPath('favorites.items'));
export const favFind = (projectId) => favList().find((entry) => entry.projectId === projectId);

const textOf = (value) => (typeof value === 'string' ? value : '');

// By code points: the backend refuses a document that holds half a surrogate pair.
const cut = (text, length) => [...text].slice(0, length).join('');

const cleanEntry = ({ projectId, kind, title, icon, slug }) => ({
  projectId,
  kind,
  title: cut(title, 80),
  icon: /^https:\/\//i.test(textOf(icon)) ? cut(icon, 300) : '',
  slug: cut(textOf(slug).replace(/[^\w-]/g, ''), 64),
});

const isEntry = (entry) =>
  isObject(entry) &&
  /^[A-Za-z0-9]{1,32}$/.test(textOf(entry.projectId)) &&
  favKindOk(entry.kind) &&
  typeof entry.title === 'string';

/** Cleans the stored favourites, which may come from a hand-edited file or a foreign backup. */
export function sanitizeFavorites() {
  if (!isObject(S.data.favorites)) S.data.favorites = {};
  const { favorites } = S.data;
  const seen = new Set();
  favorites.items = favList()
    .filter((entry) => isEntry(entry) && !seen.has(entry.projectId) && seen.add(entry.projectId))
    .slice(0, MAX_FAVORITES)
    .map(cleanEntry);
  if (!FAV_MODES.some(([mode]) => mode === favorites.onCreate)) favorites.onCreate = 'ask';
}

function paintStar(star) {
  const isFavorite = Boolean(favFind(star.dataset.project));
  star.textContent = isFavorite ? '★' : '☆';
  star.title = isFavorite ? t('Remove from favorites') : t('Add to favorites');
  star.classList.toggle('on', isFavorite);
  return star;
}

/** Stores a new list. The project may have a star on several screens, and all of them follow. */
function store(items, changedId) {
  setCfg('favorites.items', items);
  for (const star of $$('.fav-star')) if (star.dataset.project === changedId) paintStar(star);
}

export function favRemove(projectId) {
  const others = favList().filter((entry) => entry.projectId !== projectId);
  store(others, projectId);
}

/** Adds or removes a project, given as a search hit: { project_id, title, icon_url, slug }. */
export function favToggle({ project_id: projectId, title, icon_url: icon, slug }, kind) {
  if (favFind(projectId)) {
    favRemove(projectId);
    toast(t('Removed "{0}" from your favorites', [title]));
  } else {
    const entry = cleanEntry({ projectId, kind, title: String(title), icon, slug });
    store([...favList(), entry], projectId);
    toast(t('Added "{0}" to your favorites', [title]));
  }
}

/** The star for a project's row, or null for a kind that cannot be a favourite. */
export function favStar(project, kind) {
  if (!favKindOk(kind)) return null;
  const star = iconButton(null, '', () => favToggle(project, kind), 'fav-star');
  star.dataset.project = project.project_id;
  return paintStar(star);
}
