// The accounts, and what can be done with them.
import { invoke } from '../../core/bridge.js';
import { confirmDialog } from '../../core/dialogs.js';
import { Hook } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { ICON_TRASH, iconButton, svg } from '../../core/icons.js';
import { showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { loadHead } from './heads.js';

/** The last answer of `list_accounts`. */
export let accountList = [];

export const activeAccount = () => accountList.find((account) => account.active);

/** Runs whenever the list, or a face in it, is new. */
export const accountsChanged = new Hook();

const beginLoad = staleGuard();

/** Reads the accounts again and has them drawn: at once, and once more with their faces. */
export async function showAccount() {
  const isStale = beginLoad();
  const list = await invoke('list_accounts').catch(() => []);
  if (isStale()) return;
  accountList = list;
  accountsChanged.run();
  if ((await Promise.all(list.map(loadHead))).includes(true)) accountsChanged.run();
}

export async function useAccount(id) {
  await invoke('set_active_account', { id }).catch(showError);
  await showAccount();
}

async function removeAccount({ id, kind, name }) {
  const text = t(
    kind === 'microsoft'
      ? 'You can sign in with this account again later.'
      : 'The offline account is removed.',
  );
  if (!(await confirmDialog(t('Remove "{0}"?', [name]), text, t('Remove'), 'delete'))) return;
  await invoke('remove_account', { id }).catch(showError);
  await showAccount();
}

export const removeButton = (account) =>
  iconButton(svg(ICON_TRASH), t('Remove'), () => removeAccount(account), 'del');
