import { $, el } from './dom.js';
import { tr } from './i18n.js';

/** Shows a text in the status line until the next one. Errors of the backend may be translated. */
export function setStatus(text, isError = false) {
  const line = $('#status');
  line.onclick = null;
  line.textContent = tr(text);
  line.className = isError ? 'error' : '';
}

/** Shows a rejection in the status line: `invoke('open_url', { url }).catch(showError)`. */
export function showError(error) {
  setStatus(String(error), true);
}

/** Shows an error that leads somewhere when it is clicked, once. */
export function setErrorLink(text, follow) {
  setStatus(text, true);
  const line = $('#status');
  line.classList.add('link');
  line.onclick = () => {
    line.onclick = null;
    line.classList.remove('link');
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
