import { $$ } from './dom.js';
import { hooks } from './hooks.js';
import { t } from './i18n.js';
import { hideProgress } from './status.js';

/** Instance id to "starting" or "running". Only play.js changes it. */
export const games = new Map();

const anyStarting = () => [...games.values()].includes('starting');

/** Hides the progress bar, unless a starting game still needs it. */
export function releaseProgress() {
  if (!anyStarting()) hideProgress();
}

/** What the instance's play button shows. */
function playState(id) {
  const state = games.get(id);
  if (state === 'running') return { text: t('Stop'), danger: true, disabled: false };
  if (state === 'starting') return { text: t('Starting…'), danger: false, disabled: true };
  return { text: t('Play'), danger: false, disabled: false };
}

export function applyPlayState(button, id) {
  const { text, danger, disabled } = playState(id);
  button.textContent = text;
  button.disabled = disabled;
  button.classList.toggle('danger', danger);
}

/** Brings every `.play`, `.dup` and `.del` button that has a `data-id` up to date. */
export function updateButtons() {
  for (const button of $$('.play[data-id]')) applyPlayState(button, button.dataset.id);
  for (const button of $$('.del[data-id], .dup[data-id]'))
    button.disabled = games.has(button.dataset.id);
  hooks.buttonsUpdated.run();
}
