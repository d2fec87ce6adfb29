import { setVars } from '../../core/appearance.js';
import {
  ctl,
  panel,
  selCtl,
  settingSelect,
  swCtl,
  translatedOptions,
} from '../../core/controls.js';
import { classes, el, fill, noteEl } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { getPath } from '../../core/settings.js';
import { scheduleUpdateChecks } from '../home/update-schedule.js';

const ON_LAUNCH = [
  ['keep', 'Stay open'],
  ['minimize', 'Minimize'],
  ['hide', 'Hide until the game closes'],
];

const INTERVALS = [
  [0, 'Off'],
  [6, 'Every 6 hours'],
  [12, 'Every 12 hours'],
  [24, 'Every day'],
  [168, 'Every week'],
];

const gameStartPanel = () =>
  panel(
    'Game start',
    selCtl(
      'Launcher while the game runs',
      'behavior.onLaunch',
      ON_LAUNCH,
      null,
      'Orvel needs to stay running to count playtime and show logs, so it is hidden instead of closed.',
    ),
    swCtl(
      'Show the log automatically',
      'behavior.autoShowLogs',
      null,
      'Opens the Logs tab of the instance when the game starts.',
    ),
    swCtl('Notify when the game closes', 'behavior.notifyOnExit'),
    swCtl('Notify when the game crashes', 'behavior.notifyOnCrash'),
  );

/** A sketch of the title screen, in the colours from which the backend paints the real one. */
function menuPreview() {
  const { menuTheme, colors } = getPath('inGame');
  const preview = el(
    'div',
    { className: classes('menu-preview', !menuTheme && 'off') },
    el('div', { className: 'mp-logo' }, 'ORVEL'),
    el('div', { className: 'mp-btn' }, t('Singleplayer')),
    el('div', { className: 'mp-btn hot' }, t('Multiplayer')),
    el('div', { className: 'mp-btn' }, t('Options')),
  );
  setVars({ '--mp-bg': colors.bg, '--mp-accent': colors.accent }, preview);
  return preview;
}

function inGamePanel() {
  const preview = menuPreview();
  return panel(
    'In the game',
    swCtl(
      'Orvel menu theme',
      'inGame.menuTheme',
      (isOn) => preview.classList.toggle('off', !isOn),
      'Gives the Minecraft title screen the launcher look: night sky background, ORVEL logo and buttons in your accent color.',
    ),
    preview,
    noteEl(
      t(
        'A resource pack is created in the instance folder when the game starts and sits below your own packs. Buttons and option screens need Minecraft 1.20.2 or newer, older versions only get the background and logo. A custom layout of the menu is not possible with a resource pack. Single instances can differ: see Options of the instance.',
      ),
    ),
  );
}

function intervalRow() {
  const label = 'Check regularly';
  const path = 'behavior.updates.intervalHours';
  const options = translatedOptions(INTERVALS);
  return ctl(label, settingSelect(label, path, options, scheduleUpdateChecks, Number));
}

const updatesPanel = () =>
  panel(
    'Updates',
    swCtl('Check for updates on start', 'behavior.updates.checkOnStart'),
    intervalRow(),
    swCtl(
      'Install mod updates automatically',
      'behavior.updates.autoUpdateMods',
      null,
      'Mods, resource packs and shaders of instances that are not running. Modpacks always ask first.',
    ),
  );

const confirmationsPanel = () =>
  panel(
    'Confirmations',
    swCtl(
      'Ask before deleting',
      'behavior.confirmDialogs.delete',
      null,
      'Instances, files, mods, accounts and themes.',
    ),
    swCtl(
      'Ask before updating',
      'behavior.confirmDialogs.update',
      null,
      'Modpack updates and changing the installation.',
    ),
  );

export const buildBehavior = (box) =>
  fill(box, gameStartPanel(), inGamePanel(), updatesPanel(), confirmationsPanel());
