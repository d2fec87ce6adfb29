// The keyboard: the user's shortcuts, one of which opens the quick search.
import { isDialogOpen } from '../../core/dialogs.js';
import { getPath } from '../../core/settings.js';
import { comboFromEvent } from '../../core/shortcuts.js';
import { checkUpdates, goTo, newInstance } from './actions.js';
import { initQuickSearch, isQuickSearchOpen, toggleQuickSearch } from './palette.js';

/** Of two actions with the same combination, the earlier one runs. */
const SHORTCUT_RUN = {
  quickSearch: toggleQuickSearch,
  goHome: goTo('home'),
  goLibrary: goTo('instances'),
  goDiscover: goTo('discover'),
  goSettings: goTo('settings'),
  newInstance,
  checkUpdates,
};

function runShortcut(event) {
  const combo = comboFromEvent(event);
  if (!combo || isDialogOpen()) return;
  const action = Object.keys(SHORTCUT_RUN).find((id) => getPath(`shortcuts.${id}`) === combo);
  if (!action || (action !== 'quickSearch' && isQuickSearchOpen())) return;
  event.preventDefault();
  SHORTCUT_RUN[action]();
}

export function init() {
  initQuickSearch();
  document.addEventListener('keydown', runShortcut);
}
