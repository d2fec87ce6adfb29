// Decides, by the settings or by asking, which favourites go into an instance.
import { classes, el } from '../../core/dom.js';
import { favList } from '../../core/favorites.js';
import { loaderLabel } from '../../core/format.js';
import { t } from '../../core/i18n.js';
import { getPath, setCfg } from '../../core/settings.js';
import { toast } from '../../core/status.js';
import { showFavDialog } from './dialog.js';
import { runFavorites } from './install.js';
import { favLists, favSummary, rowsByKind } from './rows.js';

const favUsable = (favorite, instance) => favorite.kind !== 'mod' || instance.loader !== 'vanilla';

/** A list of the favourites with check boxes. `chosen()` gives the checked ones, from the top. */
function choiceList(instance) {
  const choices = [];
  const list = favLists(
    rowsByKind((favorite) => {
      const fits = favUsable(favorite, instance);
      const box = el('input', { type: 'checkbox', checked: fits, disabled: !fits });
      choices.push({ favorite, box });
      const summary = favSummary(favorite, !fits && t('needs a mod loader'));
      return el('label', { className: classes('item', !fits && 'off') }, box, summary);
    }),
  );
  const chosen = () => choices.filter(({ box }) => box.checked).map(({ favorite }) => favorite);
  return { list, chosen };
}

/** Resolves with the favourites that the user wants installed. */
async function askForFavorites(instance, mayRemember) {
  const { list, chosen } = choiceList(instance);
  const remember = el('input', { type: 'checkbox' });
  const rememberText = t('Remember my choice (change it in Settings > Favorites)');
  const add = el('button', { className: 'primary', value: 'add', autofocus: true });
  list.onchange = () => {
    const count = chosen().length;
    add.disabled = count === 0;
    add.textContent = t('Add selected') + (count > 0 ? ` (${count})` : '');
  };
  list.onchange();

  const answer = await showFavDialog({
    title: t('Add your favorites?'),
    note: t(
      'Add your favorites to {0}? Only those that exist for Minecraft {1} with {2} are installed.',
      [instance.name, instance.mc_version, loaderLabel(instance)],
    ),
    content: [list, mayRemember && el('label', { className: 'check' }, remember, rememberText)],
    buttons: [el('button', { value: 'skip' }, t('Skip')), add],
  });
  if (answer && remember.checked)
    setCfg('favorites.onCreate', answer === 'add' ? 'always' : 'never');
  return answer === 'add' ? chosen() : [];
}

/** For a new instance, or with `force` for any instance on the user's own request. */
export async function offerFavorites(instance, { force = false } = {}) {
  if (favList().length === 0) {
    if (force) toast(t('You have no favorites yet. Add some under Settings > Favorites.'));
    return;
  }
  const mode = force ? 'ask' : getPath('favorites.onCreate');
  if (mode === 'never') return;
  const favorites =
    mode === 'always'
      ? favList().filter((favorite) => favUsable(favorite, instance))
      : await askForFavorites(instance, !force);
  if (favorites.length > 0) await runFavorites(instance, favorites);
}
