// Looks for a newer release of the launcher, and offers it in a banner.
import { shell } from '../../core/bridge.js';
import { actionButton, ctl, panel } from '../../core/controls.js';
import { $, el, fill, noteEl } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { games } from '../../core/play-state.js';
import { toast } from '../../core/status.js';

const FIRST_CHECK_MS = 6000;
const CHECK_INTERVAL_MS = 6 * 3600 * 1000;
const LONGEST_NOTES = 300;

const banner = $('#updBanner');

/** The update that the banner is about, or null. */
let offered = null;

/** From the start of an installation until it fails. One that succeeds ends the program. */
let busy = false;

function showBanner(line, ...rest) {
  fill(banner, el('b', {}, line), rest);
  banner.hidden = false;
}

function dismiss() {
  offered = null;
  banner.hidden = true;
}

function offer(update) {
  offered = update;
  const notes = [...String(update.notes ?? '')].slice(0, LONGEST_NOTES).join('');
  const buttons = [
    actionButton('Later', dismiss, 'outlined'),
    actionButton('Update now', () => install(update), 'primary'),
  ];
  showBanner(
    t('Orvel {0} is available', [update.version]),
    notes ? noteEl(notes) : null,
    el('div', { className: 'row' }, buttons),
  );
}

const showDownload = (share) => showBanner(t('Downloading update… {0}', [share]));
const showInstalling = () => showBanner(t('Installing the update, Orvel restarts…'));

function progressReporter() {
  let total = 0;
  let done = 0;
  return ({ kind, bytes }) => {
    if (kind === 'finished') return showInstalling();
    if (kind === 'started') total = bytes ?? 0;
    else done += bytes;
    showDownload(total ? `${Math.min(100, Math.round((done * 100) / total))}%` : '');
  };
}

async function install(update) {
  if (games.size > 0)
    return toast(t('Close the running games first, the update restarts Orvel.'), true);
  busy = true;
  showDownload('0%');
  try {
    await update.downloadAndInstall(progressReporter());
    showInstalling();
  } catch (error) {
    busy = false;
    toast(t('The update failed: {0}', [error]), true);
    offer(update);
  }
}

async function check({ silent }) {
  const tell = silent ? () => {} : toast;
  if (!shell.updater) return tell(t('Updates are not available in this build'), true);
  if (busy) return;
  try {
    const update = await shell.updater.check();
    if (!update) tell(t('Orvel is up to date'));
    // The offer of an earlier check may have been taken meanwhile.
    else if (!busy) offer(update);
  } catch (error) {
    tell(t('Could not check for updates: {0}', [error]), true);
  }
}

function updatePanel() {
  const version = el('span', { className: 'selectable' }, '…');
  shell
    .version()
    .catch(() => '?')
    .then((text) => fill(version, text));
  const button = actionButton('Check for updates', async () => {
    Object.assign(button, { disabled: true, textContent: t('Checking…') });
    await check({ silent: false });
    Object.assign(button, { disabled: false, textContent: t('Check for updates') });
  });
  return panel(
    'Launcher updates',
    ctl('Installed version', version, 'Orvel checks for a new version when it starts.'),
    ctl('', button),
  );
}

export function init() {
  setTimeout(check, FIRST_CHECK_MS, { silent: true });
  setInterval(() => offered || check({ silent: true }), CHECK_INTERVAL_MS);
  hooks.settingsPage('behavior').add((box) => box.append(updatePanel()));
  hooks.rerender.add(() => offered && !busy && offer(offered));
}
