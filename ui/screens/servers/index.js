import { listen } from '../../core/bridge.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { namedError, setStatus, showError } from '../../core/status.js';
import { currentTab } from '../../core/tabs.js';
import { initAddDialog } from './add-dialog.js';
import { renderServerList } from './list.js';
import { initNavigation, renderServers } from './navigation.js';
import { initNewDialog } from './new-dialog.js';
import { renderServerPage } from './page.js';
import { SRV, loadCatalogue, loadList, serverById } from './state.js';
import { updateProgressBars } from './widgets.js';

const isShowing = () => currentTab === 'servers';
const shownLog = (id) => (isShowing() && SRV.open === id ? SRV.ui.tab?.log : undefined);

async function loadServers() {
  await loadCatalogue().then(loadList).catch(showError);
  renderServers();
}

function announce({ name }, { state, message, error, crashed, code }) {
  if (state === 'running') setStatus(t('{0} is running', [name]));
  if (state !== 'stopped') return;
  if (error && message) showError(namedError(name, message));
  else if (crashed)
    showError(t('{0} crashed (exit code {1}). See the console.', [name, code ?? '?']));
  else setStatus(t('{0} stopped', [name]));
}

function onStatus({ payload }) {
  const { id, state, players = [] } = payload;
  const server = serverById(id);
  SRV.live.set(id, { state, players });
  if (state === 'stopped' || state === 'running') SRV.progress.delete(id);
  if (server) {
    if (server.state !== state) announce(server, payload);
    Object.assign(server, { state, players });
  } else if (state === 'installing') {
    const creation = SRV.creating.find((one) => !one.id);
    if (creation) creation.id = id;
  }

  if (state === 'preparing') shownLog(id)?.clear();
  if (!isShowing()) return;
  if (SRV.open === null) renderServers();
  else if (SRV.open === id) SRV.ui.refresh?.();
}

function onProgress({ payload }) {
  // The downloads of plugins and mods carry no id.
  if (!payload.id) return;
  SRV.progress.set(payload.id, payload);
  updateProgressBars();
}

export function init() {
  initNavigation({ list: renderServerList, page: renderServerPage });
  initNewDialog();
  initAddDialog();
  hooks.tabShown('servers').add(loadServers);
  hooks.rerender.add(() => isShowing() && renderServers());
  listen('server-status', onStatus);
  listen('server-progress', onProgress);
  listen('server-log', ({ payload }) => shownLog(payload.id)?.append(payload.line));
}
