import { invoke } from '../../core/bridge.js';
import { confirmDialog } from '../../core/dialogs.js';
import { fill, icon, noteEl } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { itemText } from '../../core/rows.js';
import { setStatus, showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { openSrvAdd } from './add-dialog.js';
import { SRV, contentKind } from './state.js';
import { box, button } from './widgets.js';

const WORDING = {
  plugins: {
    add: '+ Add plugins',
    note: 'Plugins come from Modrinth. Restart the server after installing or updating to load them.',
    empty: 'No plugins yet. Add some from Modrinth.',
  },
  mods: {
    add: '+ Add mods',
    note: 'Mods come from Modrinth. Restart the server after installing or updating to load them. Players need the same client mods.',
    empty: 'No mods yet. Add some from Modrinth.',
  },
};

const reloadContent = () => SRV.ui.tab?.reloadContent?.();

/** Keeps a button disabled while its action runs. */
const whileDisabled =
  (action) =>
  ({ target }) => {
    target.disabled = true;
    return action().finally(() => (target.disabled = false));
  };

async function update({ id }, item, updates) {
  setStatus(t('Updating {0}…', [item.title]));
  await invoke('server_content_install', { id, projectId: item.project_id, anyVersion: true });
  updates.delete(item.project_id);
  setStatus(t('{0} updated', [item.title]));
  await reloadContent();
}

async function remove(server, { title, file }) {
  if (server.state !== 'stopped') return showError('Stop the server first: its files are in use');
  if (!(await confirmDialog('Remove', t('Remove "{0}" from this server?', [title])))) return;
  await invoke('server_content_remove', { id: server.id, file });
  setStatus(t('Removed "{0}"', [title]));
  await reloadContent();
}

async function checkUpdates({ id }, updates) {
  setStatus('Checking for updates…');
  const offers = await invoke('server_content_updates', { id });
  updates.clear();
  for (const offer of offers) updates.set(offer.project_id, offer.version_number);
  setStatus(
    offers.length > 0 ? t('{0} updates available', [offers.length]) : 'Everything is up to date',
  );
  await reloadContent();
}

function subLine(item) {
  if (item.manual) return t('Added by hand');
  const parts = [item.version_number, item.file, item.dependency && t('needed by another project')];
  return parts.filter(Boolean).join(' · ');
}

const itemRow = (server, item, updates) =>
  box(
    'item',
    icon(item.icon_url),
    itemText(item.title, subLine(item)),
    updates.has(item.project_id) &&
      button(
        t('Update to {0}', [updates.get(item.project_id)]),
        'primary small',
        whileDisabled(() => update(server, item, updates)),
      ),
    button(t('Remove'), 'danger small', () => remove(server, item)),
  );

export function renderServerContent(server, content) {
  const wording = WORDING[contentKind(server)];
  // A check that ends after another server's page has opened must not offer its finds there.
  const { updates } = SRV;
  const list = box('list');
  const beginLoad = staleGuard();

  SRV.ui.tab.reloadContent = async () => {
    const isStale = beginLoad();
    const items = await invoke('server_content_list', { id: server.id }).catch(showError);
    if (!items || isStale()) return;
    const rows = items.map((item) => itemRow(server, item, updates));
    fill(list, rows.length > 0 ? rows : box('m-empty', t(wording.empty)));
  };
  const check = whileDisabled(() => checkUpdates(server, updates));
  fill(
    content,
    box(
      'actions',
      button(t(wording.add), 'primary', () => openSrvAdd(server)),
      button(t('Check for updates'), '', check),
    ),
    noteEl(t(wording.note)),
    list,
  );
  reloadContent();
}
