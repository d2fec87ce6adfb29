import { shell } from './bridge.js';
import { $, $$ } from './dom.js';
import { tr } from './i18n.js';
import { getPath } from './settings.js';
import { showError } from './status.js';

export const isDialogOpen = () => $('dialog[open]') !== null;

let lastQuestion = Promise.resolve();

/** Questions take turns: one that came up under an open one would share its answer. */
const inTurn = (question) => (lastQuestion = lastQuestion.then(question));

/** Resolves true when the dialog is closed by its "ok" button. */
function ask(dialog) {
  dialog.returnValue = 'cancel';
  dialog.showModal();
  return new Promise((resolve) =>
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok'), { once: true }),
  );
}

/** A yes-or-no question. The user can switch off those of a `kind`, "delete" or "update". */
export async function confirmDialog(title, text, okLabel = 'Remove', kind = null) {
  if (kind && getPath(`behavior.confirmDialogs.${kind}`) === false) return true;
  return inTurn(() => {
    $('#confirmTitle').textContent = tr(title);
    $('#confirmText').textContent = tr(text);
    $('#confirmOk').textContent = tr(okLabel);
    return ask($('#confirmDialog'));
  });
}

/** Asks for one line. Resolves with it, trimmed, or with null when cancelled. */
export function promptDialog(title, value = '') {
  return inTurn(async () => {
    const input = $('#promptInput');
    $('#promptTitle').textContent = tr(title);
    input.value = value;
    const answer = ask($('#promptDialog'));
    input.focus();
    input.select();
    return (await answer) ? input.value.trim() : null;
  });
}

/** The native open dialog. Resolves with nothing when it is cancelled or has shown a failure. */
export const pickPath = (options) => shell.dialog.open(options).catch(showError);

/** The native save dialog, likewise. */
export const pickSavePath = (options) => shell.dialog.save(options).catch(showError);

export function initDialogs() {
  // Enter would otherwise press the form's first button, which is Cancel.
  $('#promptInput').onkeydown = (event) => {
    if (event.key !== 'Enter' || event.isComposing) return;
    event.preventDefault();
    $('#promptDialog').close('ok');
  };
  for (const button of $$('dialog [data-close]'))
    button.addEventListener('click', () => button.closest('dialog').close());
}
