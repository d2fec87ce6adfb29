import { $, chipEl, el, fill, noteEl } from '../../core/dom.js';
import { hooks, startup } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { initAdding } from './add.js';
import { headEl } from './heads.js';
import {
  accountList,
  accountsChanged,
  activeAccount,
  removeButton,
  showAccount,
  useAccount,
} from './list.js';
import { initSwitcher, renderAccPop } from './switcher.js';

export { heads } from './heads.js';
export { accountList, accountsChanged, activeAccount, showAccount };

function accountItem(account) {
  const kind = t(account.kind === 'microsoft' ? 'Microsoft' : 'Offline');
  return el(
    'div',
    { className: 'item' },
    headEl(account),
    el(
      'div',
      { className: 'grow' },
      el('div', { className: 't' }, account.name),
      el('div', { className: 'd' }, account.needs_login ? `${kind} · ${t('sign in again')}` : kind),
    ),
    account.active
      ? chipEl(t('In use'))
      : el('button', { className: 'm-btn', onclick: () => useAccount(account.id) }, t('Use')),
    removeButton(account),
  );
}

function renderAccounts() {
  const active = activeAccount();
  fill($('#avatar'), active ? headEl(active) : '?');
  $('#avatar').title = active ? t('{0}: switch account', [active.name]) : t('No account yet');
  $('#homeTitle').textContent = active ? t('Welcome back, {0}', [active.name]) : t('Welcome back');
  fill(
    $('#accountList'),
    accountList.length > 0
      ? accountList.map(accountItem)
      : noteEl(t('No account yet. Without one the game starts offline as "Player".')),
  );
  renderAccPop();
}

export function init() {
  initAdding();
  initSwitcher();
  accountsChanged.add(renderAccounts);
  startup.instancesListed.add(showAccount);
  hooks.settingsPage('account').add(showAccount);
  hooks.rerender.add(renderAccounts);
}
