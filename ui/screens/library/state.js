import { loaderLabel } from '../../core/format.js';
import { locale } from '../../core/i18n.js';
import { getPath, peekMeta } from '../../core/settings.js';
import { asList, isObject } from '../../core/values.js';

export const LIB = {
  /** The last instance list, sorted by name. */
  list: [],
  /** Instance id to its creation time in Unix seconds. */
  created: new Map(),
  /** The toolbar's filter text, trimmed and in lower case. */
  search: '',
  dragId: null,
};

export const VIEWS = { cards: 'Cards', list: 'List', compact: 'Compact' };

export const SORTS = {
  lastPlayed: 'Last played',
  name: 'Name',
  playtime: 'Playtime',
  created: 'Created',
  manual: 'Manual order',
};

export const libraryView = () =>
  Object.keys(VIEWS).find((view) => view === getPath('library.view')) ?? 'cards';

export const isFavorite = (id) => Boolean(peekMeta(id).favorite);
export const tagsOf = (id) => asList(peekMeta(id).tags).map(String);
export const groups = () => asList(getPath('library.groups')).filter(isObject);

/** The id of the instance's group; null when it has none or one that no longer exists. */
export const groupOf = (id) =>
  groups().find((group) => group.id === peekMeta(id).group)?.id ?? null;

export const allTags = () =>
  [...new Set(LIB.list.flatMap(({ id }) => tagsOf(id)))].sort((a, b) => a.localeCompare(b));

const descending = (value) => (a, b) => (value(b) ?? 0) - (value(a) ?? 0);

function comparator(sortBy) {
  switch (sortBy) {
    case 'name': {
      const { compare } = new Intl.Collator(locale(), { sensitivity: 'base' });
      return (a, b) => compare(a.name, b.name);
    }
    case 'lastPlayed':
      return descending((instance) => instance.last_played);
    case 'playtime':
      return descending((instance) => instance.played_secs);
    case 'created':
      return descending(({ id }) => LIB.created.get(id) ?? peekMeta(id).added);
    case 'manual': {
      const positions = new Map(asList(getPath('library.order')).map((id, index) => [id, index]));
      const position = ({ id }) => positions.get(id) ?? 1e9;
      return (a, b) => position(a) - position(b);
    }
    default:
      return () => 0;
  }
}

/** A copy of `list` in the library's order. */
export function sortedInstances(list) {
  const sorted = [...list].sort(comparator(getPath('library.sortBy')));
  if (!getPath('library.favoritesFirst')) return sorted;
  return sorted.sort(descending(({ id }) => Number(isFavorite(id))));
}

// A filter that cannot be seen must not hide anything.
const tagFilter = () => (getPath('library.showToolbar') && getPath('library.tagFilter')) || '';

export const isFiltering = () => Boolean(LIB.search || tagFilter());

function matchesFilters(instance) {
  const tags = tagsOf(instance.id);
  const text = [instance.name, instance.mc_version, loaderLabel(instance), ...tags].join(' ');
  return (!tagFilter() || tags.includes(tagFilter())) && text.toLowerCase().includes(LIB.search);
}

export const visibleInstances = () => sortedInstances(LIB.list).filter(matchesFilters);
