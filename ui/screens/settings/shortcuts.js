import { actionButton, actionRow, panel } from '../../core/controls.js';
import { DEFAULT_SETTINGS } from '../../core/default-settings.js';
import { $$, el, fill, noteEl } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { getPath, setCfg } from '../../core/settings.js';
import { SHORTCUT_ACTIONS, comboFromEvent } from '../../core/shortcuts.js';
import { toast } from '../../core/status.js';
import { clone } from '../../core/values.js';

/** The id of the action that waits for its keys, or null. */
let recording = null;

const comboOf = (action) => getPath(`shortcuts.${action}`);

function paintCaps() {
  for (const cap of $$('.sc-row .cap')) {
    const { action } = cap.dataset;
    const isRecording = action === recording;
    cap.textContent = isRecording ? t('Press keys…') : comboOf(action) || t('Not set');
    cap.classList.toggle('rec', isRecording);
    cap.classList.toggle('unset', !comboOf(action));
  }
}

function assign(action, combo) {
  const holder = SHORTCUT_ACTIONS.find(([other]) => other !== action && comboOf(other) === combo);
  if (holder) toast(t('{0} is already used for "{1}"', [combo, t(holder[1])]), true);
  else setCfg(`shortcuts.${action}`, combo);
}

function recordKey(event) {
  event.preventDefault();
  event.stopPropagation();
  if (event.key === 'Escape') return stopRecording();
  const combo = comboFromEvent(event);
  if (!combo) return;
  assign(recording, combo);
  stopRecording();
}

function startRecording(action) {
  recording = action;
  document.addEventListener('keydown', recordKey, true);
  // No key reaches the page meanwhile, so turning to anything else must end the recording.
  document.addEventListener('click', stopRecording, true);
  paintCaps();
}

export function stopRecording() {
  recording = null;
  document.removeEventListener('keydown', recordKey, true);
  document.removeEventListener('click', stopRecording, true);
  paintCaps();
}

function overwrite(path, value) {
  setCfg(path, value);
  paintCaps();
}

const shortcutRow = ([action, label]) =>
  el(
    'div',
    { className: 'sc-row' },
    el('span', {}, t(label)),
    el('button', { className: 'cap', dataset: { action }, onclick: () => startRecording(action) }),
    actionButton('Clear', () => overwrite(`shortcuts.${action}`, '')),
  );

export function buildShortcuts(box) {
  const reset = () => overwrite('shortcuts', clone(DEFAULT_SETTINGS.shortcuts));
  fill(
    box,
    panel(
      'Keyboard shortcuts',
      SHORTCUT_ACTIONS.map(shortcutRow),
      noteEl(
        t(
          'Every shortcut needs Ctrl, Alt or Meta (or is an F key). Click a field and press the keys.',
        ),
      ),
      actionRow(actionButton('Reset to defaults', reset)),
    ),
  );
  stopRecording();
}
