import { shell } from './bridge.js';
import { hooks } from './hooks.js';
import { t } from './i18n.js';
import { getPath } from './settings.js';

/** A desktop notification, unless the user is looking at the launcher anyway. */
export async function notify(title, body) {
  if (document.hasFocus()) return;
  try {
    const { isPermissionGranted, requestPermission, send } = shell.notification;
    if ((await isPermissionGranted()) || (await requestPermission()) === 'granted')
      await send({ title, body });
  } catch {
    // Not every desktop shows notifications, and the status line has the same news.
  }
}

function onGameExited(id, name, crashed, code) {
  if (crashed && getPath('behavior.notifyOnCrash'))
    notify(name, t('The game crashed (exit code {0}).', [code ?? '?']));
  if (!crashed && getPath('behavior.notifyOnExit')) notify(name, t('The game was closed.'));
}

export function initNotifications() {
  hooks.gameExited.add(onGameExited);
}
