// The pop-up of the account button.
import { refill } from '../../core/controls.js';
import { $, classes, dismissOnOutsidePress, el, noteEl, pressable } from '../../core/dom.js';
import { requests } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { showTab } from '../../core/tabs.js';
import { addMicrosoftAccount, openOfflineDialog } from './add.js';
import { headEl } from './heads.js';
import { accountList, removeButton, useAccount } from './list.js';

function closeAccPop() {
  if ($('#accPop').contains(document.activeElement)) $('#avatar').focus();
  $('#accPop').hidden = true;
}

const accountRow = (account) =>
  pressable(
    el(
      'div',
      { className: 'ap-row', onclick: () => useAccount(account.id) },
      el('span', { className: classes('ap-radio', account.active && 'on') }),
      headEl(account),
      el('span', { className: 'ap-name grow' }, account.name),
      removeButton(account),
    ),
  );

function closingButton(label, action, className = '') {
  const onclick = () => {
    closeAccPop();
    action();
  };
  return el('button', { className, onclick }, label);
}

function manageAccounts() {
  showTab('settings');
  requests.showSettingsTab.run('account');
}

export function renderAccPop() {
  if ($('#accPop').hidden) return;
  refill(
    $('#accPop'),
    el('div', { className: 'ap-label' }, t('Playing as')),
    accountList.length > 0 ? accountList.map(accountRow) : noteEl(t('No account yet.')),
    closingButton(t('+ Add Microsoft account'), addMicrosoftAccount, 'm-btn'),
    closingButton(t('+ Add offline account'), openOfflineDialog, 'm-btn'),
    closingButton(t('Manage accounts'), manageAccounts, 'link'),
  );
}

export function initSwitcher() {
  const popUp = $('#accPop');
  $('#avatar').onclick = () => {
    popUp.hidden = !popUp.hidden;
    renderAccPop();
    popUp.focus();
  };
  dismissOnOutsidePress('#accPop, #avatar', closeAccPop);
}
