import { invoke, listen } from './bridge.js';
import { el, ownClick } from './dom.js';
import { hooks, requests } from './hooks.js';
import { t } from './i18n.js';
import { layout } from './instance-page.js';
import { instName, refreshQuietly } from './instances.js';
import { applyPlayState, games, releaseProgress, updateButtons } from './play-state.js';
import { getPath } from './settings.js';
import { namedError, setErrorLink, setStatus, showError, showProgress } from './status.js';

/** Starts a game, perhaps straight into a world. The `status` events tell how it goes on. */
export async function play(id, world = null) {
  // The backend would refuse a second start, and its refusal would clear the first one's state.
  if (games.has(id))
    return showError(namedError(instName(id), t('The instance is already running')));
  games.set(id, 'starting');
  updateButtons();
  setStatus(t('{0}: Preparing…', [instName(id)]));
  try {
    await invoke('play', { id, world });
  } catch (error) {
    showError(namedError(instName(id), error));
    games.delete(id);
    updateButtons();
  }
}

function stopGame(id) {
  setStatus(t('{0}: Stopping…', [instName(id)]));
  invoke('stop', { id }).catch(showError);
}

export function toggleGame(id) {
  if (games.get(id) === 'running') stopGame(id);
  else if (!games.has(id)) play(id);
}

/** A button that plays or stops the instance and always shows its state. */
export function playButton(id) {
  const onclick = ownClick(() => toggleGame(id));
  const button = el('button', { className: 'play', dataset: { id }, onclick });
  applyPlayState(button, id);
  return button;
}

function showCrash(id, name, code) {
  const text = t('{0} crashed (exit code {1}). Click here to see the log.', [name, code ?? '?']);
  setErrorLink(text, () => {
    if (layout() === 'modern') requests.openInstanceTab.run(id, 'logs');
    else invoke('open_folder', { id }).catch(showError);
  });
}

function onProgress({ id, done, total }) {
  const name = instName(id);
  showProgress(done, total);
  setStatus(
    total
      ? t('{0}: Downloading {1} / {2}', [name, done, total])
      : t('{0}: Installing the mod loader. This can take a few minutes the first time…', [name]),
  );
}

function onStatus({ id, state, message, crashed, code }) {
  const name = instName(id);
  if (state === 'installing') {
    setStatus(t('{0}: Checking files…', [name]));
  } else if (state === 'running') {
    games.set(id, 'running');
    setStatus(t('{0} is running', [name]));
    hooks.gameRunning.run(id);
    if (getPath('behavior.autoShowLogs') && layout() === 'modern')
      requests.openInstanceTab.run(id, 'logs');
  } else if (state === 'exited') {
    games.delete(id);
    if (crashed) showCrash(id, name, code);
    else setStatus(t('{0} closed', [name]));
    hooks.gameExited.run(id, name, crashed, code);
  } else if (state === 'error') {
    games.delete(id);
    showError(namedError(name, message));
  }
  if (state !== 'installing') releaseProgress();
  updateButtons();
  if (state === 'running' || state === 'exited') refreshQuietly();
}

export function initPlay() {
  listen('progress', ({ payload }) => onProgress(payload));
  listen('status', ({ payload }) => onStatus(payload));
}
