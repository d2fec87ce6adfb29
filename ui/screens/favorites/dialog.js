import { $, el, fill, noteEl } from '../../core/dom.js';

let lastDialog = Promise.resolve();

function show({ title, note, content, buttons }) {
  const dialog = $('#favDialog');
  const buttonRow = el('form', { method: 'dialog', className: 'row' }, buttons);
  fill($('#favBody'), el('h3', {}, title), noteEl(note), content, buttonRow);
  dialog.returnValue = '';
  dialog.showModal();
  return new Promise((resolve) =>
    dialog.addEventListener('close', () => resolve(dialog.returnValue), { once: true }),
  );
}

/**
 * Resolves with the `value` of the button that closed the dialog, or with the empty text for
 * Escape. The report on one instance waits while the offer for another is open.
 */
export const showFavDialog = (parts) => (lastDialog = lastDialog.then(() => show(parts)));
