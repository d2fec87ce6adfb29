// Adding accounts: the Microsoft sign-in and the two forms for offline names.
import { invoke, listen } from '../../core/bridge.js';
import { $ } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { setStatus, showError, toast } from '../../core/status.js';
import { showAccount } from './list.js';

/** The dialog opens with the backend's "login-code"; closing it does not end the sign-in. */
export async function addMicrosoftAccount() {
  await invoke('login').then(() => setStatus(t('Account added')), showError);
  $('#loginDialog').close();
  await showAccount();
}

function onCopied() {
  setStatus(t('Code copied'));
  // The status line is behind the dialog.
  toast(t('Code copied'));
}

function showLoginCode({ url, code }) {
  $('#loginUrl').textContent = url;
  $('#loginCode').textContent = code;
  $('#loginOpen').onclick = () => invoke('open_url', { url }).catch(showError);
  $('#loginCopy').onclick = () => navigator.clipboard.writeText(code).then(onCopied, showError);
  if (!$('#loginDialog').open) $('#loginDialog').showModal();
}

async function addOfflineAccount(name, onAdded) {
  await invoke('add_offline_account', { name }).then(() => {
    setStatus(t('Offline account added'));
    onAdded();
  }, showError);
  await showAccount();
}

export function openOfflineDialog() {
  $('#offlineName').value = '';
  $('#offlineDialog').showModal();
}

export function initAdding() {
  listen('login-code', ({ payload }) => showLoginCode(payload));
  listen('status', () => $('#loginDialog').close());
  $('#addMs').onclick = addMicrosoftAccount;
  $('#offAdd').onclick = () =>
    addOfflineAccount($('#offName').value, () => ($('#offName').value = ''));
  $('#offlineDialog form').onsubmit = (event) => {
    event.preventDefault();
    addOfflineAccount($('#offlineName').value, () => $('#offlineDialog').close());
  };
}
