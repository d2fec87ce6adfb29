import { el, icon } from '../../core/dom.js';
import { FAV_KINDS, favList } from '../../core/favorites.js';
import { t } from '../../core/i18n.js';
import { itemText, listHeading } from '../../core/rows.js';

/** A favourite's icon and title, perhaps above a `line`. */
export const favSummary = (favorite, line) => [icon(favorite.icon), itemText(favorite.title, line)];

/** One `row` for each favourite, under the headings of their kinds. */
export const rowsByKind = (row) =>
  FAV_KINDS.map(([kind, label]) => {
    const favorites = favList().filter((favorite) => favorite.kind === kind);
    return (
      favorites.length > 0 && [
        listHeading(t(label), favorites.length, 'fav-kind'),
        favorites.map(row),
      ]
    );
  });

export const favLists = (rows) => el('div', { className: 'list fav-lists' }, rows);
