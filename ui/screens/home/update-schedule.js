// The update checks that run by themselves.
import { startup } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { notify } from '../../core/notifications.js';
import { getPath } from '../../core/settings.js';
import { setStatus } from '../../core/status.js';
import { nowSeconds } from '../../core/timing.js';
import { checkAllUpdates } from './update-check.js';
import { renderUpdateRows } from './updates.js';

const FIRST_CHECK_MS = 6000;
/** A timer with a longer delay would overflow and fire without pause. */
const LONGEST_TIMER_MS = 2 ** 31 - 1;

let updTimer;

const setting = (name) => getPath(`behavior.updates.${name}`);
const intervalSeconds = () => Number(setting('intervalHours')) * 3600;

async function runScheduledCheck() {
  const result = await checkAllUpdates({ apply: Boolean(setting('autoUpdateMods')), quiet: true });
  if (!result || (result.rows.length === 0 && result.applied === 0)) return;
  renderUpdateRows(result);
  const text =
    result.applied > 0
      ? t('Updated {0} files automatically', [result.applied])
      : t('{0} instance(s) have updates', [result.rows.length]);
  setStatus(text);
  notify('Orvel', text);
}

/** Starts the regular checks afresh, at the interval that the settings hold now. */
export function scheduleUpdateChecks() {
  clearInterval(updTimer);
  const ms = intervalSeconds() * 1000;
  if (ms > 0) updTimer = setInterval(runScheduledCheck, Math.min(ms, LONGEST_TIMER_MS));
}

function initialUpdateCheck() {
  const interval = intervalSeconds();
  const isDue = interval > 0 && nowSeconds() - (Number(setting('lastCheck')) || 0) >= interval;
  if (setting('checkOnStart') || isDue) setTimeout(runScheduledCheck, FIRST_CHECK_MS);
}

export function initUpdateSchedule() {
  startup.finished.add(scheduleUpdateChecks);
  startup.finished.add(initialUpdateCheck);
}
