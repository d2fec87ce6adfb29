import { $, el, pressable } from './dom.js';
import { t, tr } from './i18n.js';

function unlink(line) {
  line.onclick = null;
  line.classList.remove('link');
  line.removeAttribute('tabindex');
}

const dialogError = el('p', { className: 'dialog-error' });

/** A modal dialog dims or covers the status line, so it repeats an error above its buttons. */
function repeatInDialog(text) {
  const dialog = document.activeElement?.closest('dialog[open]') ?? $('dialog[open]');
  if (!dialog) return;
  const buttons = $('.row', dialog);
  if (buttons) buttons.before(dialogError);
  else dialog.append(dialogError);
  dialogError.textContent = text;
  dialogError.scrollIntoView({ block: 'nearest' });
}

/** Shows a text in the status line until the next one. Errors of the backend may be translated. */
export function setStatus(text, isError = false) {
  const line = $('#status');
  unlink(line);
  line.textContent = tr(text);
  line.className = isError ? 'error' : '';
  dialogError.remove();
  if (isError) repeatInDialog(line.textContent);
}

/** Shows a rejection in the status line: `invoke('open_url', { url }).catch(showError)`. */
export function showError(error) {
  setStatus(String(error), true);
}

/** A rejection after the name of what failed. The backend's text then stays as it came. */
export const namedError = (name, error) => t('{0}: {1}', [name, String(error)]);

/** Shows an error that leads somewhere when it is clicked, once. */
export function setErrorLink(text, follow) {
  setStatus(text, true);
  const line = $('#status');
  line.classList.add('link');
  pressable(line).onclick = () => {
    unlink(line);
    follow();
  };
}

export function showProgress(done, total) {
  $('#bar').style.display = 'block';
  $('#bar > div').style.width = `${total ? (done / total) * 100 : 0}%`;
}

export function hideProgress() {
  $('#bar').style.display = 'none';
}

export function toast(text, isError = false, ms = 3500) {
  const message = el('div', { className: isError ? 'toast err' : 'toast' }, tr(text));
  const box = $('#toasts');
  box.append(message);
  // Showing the box anew lifts it above any open dialog, which no z-index can do.
  box.togglePopover?.(false);
  box.togglePopover?.(true);
  setTimeout(() => message.remove(), ms);
}

export function initStatus() {
  // The user is trying something else, or has left the dialog.
  for (const type of ['input', 'close'])
    document.addEventListener(type, () => dialogError.remove(), { capture: true });

  // A message of several lines must not hide the end of a tab for good.
  const area = $('#bottom');
  const reserveRoom = () => $('main').style.setProperty('--status-h', `${area.offsetHeight}px`);
  new ResizeObserver(() => requestAnimationFrame(reserveRoom)).observe(area);
}
