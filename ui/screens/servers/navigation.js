import { invoke } from '../../core/bridge.js';
import { $, fill } from '../../core/dom.js';
import { showError } from '../../core/status.js';
import { SRV, mergeView, serverById } from './state.js';

let screens;

/** The list and a server's page lead to one another, so they meet here: { list(), page(server) }. */
export function initNavigation(builders) {
  screens = builders;
}

export function renderServers() {
  const server = serverById(SRV.open);
  if (!server) SRV.open = null;
  SRV.ui = {};
  fill($('#srvRoot'), server ? screens.page(server) : screens.list());
}

export async function openServer(id) {
  Object.assign(SRV, { open: id, tab: 'console', history: [], historyAt: -1, updates: new Map() });
  if (SRV.ip === undefined) SRV.ip = await invoke('server_local_ip').catch(() => null);
  await invoke('server_get', { id }).then(mergeView, showError);
  renderServers();
  $('#tab-servers').scrollTop = 0;
}

export function closeServer() {
  SRV.open = null;
  renderServers();
}
