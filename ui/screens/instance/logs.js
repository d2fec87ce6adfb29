// The Logs tab: follows the game's log for as long as it is on screen.
import { invoke } from '../../core/bridge.js';
import { $ } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { setStatus, showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';

const POLL_MS = 1500;

/** A reader this near the end follows it. One who has scrolled further up is left there. */
const FOLLOW_PX = 40;

/** Whose log is on show, and its text; null until one has been read. */
const shown = { id: null, text: null };
let logTimer;

const beginPolling = staleGuard();

function showLog(text) {
  const view = $('#logView');
  const wasAtEnd = view.scrollHeight - view.scrollTop - view.clientHeight < FOLLOW_PX;
  shown.text = text;
  view.textContent = text || t('No log yet. Start the game and its output shows up here.');
  view.classList.toggle('empty', !text);
  if (wasAtEnd || !text) view.scrollTop = view.scrollHeight;
}

async function pollLog(id, isStopped) {
  const text = await invoke('read_log', { id }).catch(() => shown.text);
  if (isStopped()) return;
  if (text !== shown.text) showLog(text);
  logTimer = setTimeout(pollLog, POLL_MS, id, isStopped);
}

function forgetLog() {
  shown.text = null;
  $('#logView').textContent = '';
}

function startLogs({ id }) {
  if (id !== shown.id) forgetLog();
  shown.id = id;
  pollLog(id, beginPolling());
}

export function stopLogs() {
  clearTimeout(logTimer);
  beginPolling();
}

const copyLog = () =>
  navigator.clipboard.writeText(shown.text ?? '').then(() => setStatus(t('Log copied')), showError);

export function initLogs() {
  $('#logCopy').onclick = copyLog;
  hooks.instanceTabShown('logs').add(startLogs);
  hooks.tabChanged.add(stopLogs);
  hooks.rerender.add(forgetLog);
}
