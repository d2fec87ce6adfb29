import { invoke } from '../../core/bridge.js';
import { el } from '../../core/dom.js';
import { loaderLabel } from '../../core/format.js';
import { hooks } from '../../core/hooks.js';
import { t, tr } from '../../core/i18n.js';
import { setStatus, toast } from '../../core/status.js';
import { showFavDialog } from './dialog.js';
import { favLists, favSummary } from './rows.js';

const UNAVAILABLE = /compatible|no version|supported|not found|404/i;

const failureReason = (error, instance) =>
  UNAVAILABLE.test(error)
    ? t('Not available for Minecraft {0} with {1}', [instance.mc_version, loaderLabel(instance)])
    : tr(error);

function showFavResults(instance, done, failed) {
  const row = (className, favorite, line) => el('div', { className }, favSummary(favorite, line));
  showFavDialog({
    title: t('Favorites for {0}', [instance.name]),
    note: t('{0} added, {1} not available.', [done.length, failed.length]),
    content: favLists([
      failed.map(({ favorite, reason }) => row('item', favorite, reason)),
      done.map((favorite) => row('item ok', favorite, t('Added'))),
    ]),
    buttons: el('button', { className: 'primary', autofocus: true }, t('OK')),
  });
}

/** Installs one favourite after the other, whatever fails, and then reports. */
export async function runFavorites(instance, favorites) {
  const { id, name } = instance;
  const done = [];
  const failed = [];
  for (const [index, favorite] of favorites.entries()) {
    const { kind, projectId, title } = favorite;
    const progress = [name, index + 1, favorites.length, title];
    setStatus(t('Adding favorites to {0}: {1}/{2} ({3})', progress));
    await invoke('install_mod', { id, kind, world: null, projectId }).then(
      () => done.push(favorite),
      (error) => failed.push({ favorite, reason: failureReason(error, instance) }),
    );
  }
  if (failed.length > 0) {
    setStatus(t('Added {0} of {1} favorites to {2}', [done.length, favorites.length, name]));
    showFavResults(instance, done, failed);
  } else {
    const text = t('Added {0} favorites to {1}', [done.length, name]);
    setStatus(text);
    toast(text);
  }
  hooks.contentChanged.run(id);
}
