import { invoke } from '../../core/bridge.js';
import { $, $$, el } from '../../core/dom.js';
import { createFeed } from '../../core/feed.js';
import { t } from '../../core/i18n.js';
import { hitItem } from '../../core/rows.js';
import { namedError, setStatus, showError } from '../../core/status.js';
import { debounce } from '../../core/timing.js';
import { SRV, contentKind } from './state.js';

const SEARCH_DELAY_MS = 300;

/** One opening of the dialog: its server, and the project ids that are `installed` or `busy`. */
let SADD;
let feed;

const anyVersion = () => $('#srvAddAny').checked;

function labelButton(button) {
  const { project } = button.dataset;
  const installed = SADD.installed.has(project);
  button.disabled = installed || SADD.busy.has(project);
  if (installed) button.textContent = t('Installed');
  else button.textContent = button.disabled ? t('Installing…') : t('Install');
  return button;
}

const updateButtons = () => $$('#srvAddResults [data-project]').forEach(labelButton);

function reportInstalled(server, projects) {
  const titles = (list) => list.map(({ title }) => title).join(', ');
  const inexact = projects.filter(({ exact }) => !exact);
  if (inexact.length > 0) {
    const values = [titles(projects), titles(inexact), server.mcVersion];
    showError(t('Installed {0}. {1} not listed for Minecraft {2}, it may not work.', values));
  } else if (server.state === 'stopped') {
    setStatus(t('Installed {0}', [titles(projects)]));
  } else {
    setStatus(t('Installed {0}. Restart the server to load it.', [titles(projects)]));
  }
}

async function srvAddInstall({ project_id: projectId, title }) {
  const { server, installed, busy } = SADD;
  busy.add(projectId);
  updateButtons();
  setStatus(t('Installing {0}…', [title]));
  try {
    const request = { id: server.id, projectId, anyVersion: anyVersion() };
    const projects = await invoke('server_content_install', request);
    for (const project of projects) installed.add(project.project_id);
    reportInstalled(server, projects);
  } catch (error) {
    showError(namedError(title, error));
  }
  busy.delete(projectId);
  updateButtons();
  // Also after a failure: the projects before the one that failed are installed.
  SRV.ui.tab?.reloadContent?.();
}

function hitRow(hit) {
  const button = el('button', {
    className: 'primary small',
    dataset: { project: hit.project_id },
    onclick: () => srvAddInstall(hit),
  });
  return hitItem(hit, labelButton(button));
}

function search(offset) {
  const query = $('#srvAddSearch').value.trim();
  const request = { id: SADD.server.id, query, offset, anyVersion: anyVersion() };
  return invoke('server_content_search', request);
}

export async function openSrvAdd(server) {
  const installed = new Set();
  SADD = { server, installed, busy: new Set() };
  $('#srvAddTitle').textContent =
    contentKind(server) === 'plugins'
      ? t('Add plugins to {0}', [server.name])
      : t('Add mods to {0}', [server.name]);
  $('#srvAddSearch').value = '';
  $('#srvAddAny').checked = false;
  feed.clear();
  $('#srvAddDialog').showModal();
  const items = await invoke('server_content_list', { id: server.id }).catch(() => []);
  for (const item of items) installed.add(item.project_id);
  feed.reset();
}

export function initAddDialog() {
  feed = createFeed({
    box: $('#srvAddResults'),
    pagerBox: $('#srvAddPager'),
    fetchPage: search,
    row: hitRow,
  });
  const searchSoon = debounce(() => feed.reset(), SEARCH_DELAY_MS);
  $('#srvAddSearch').oninput = searchSoon;
  $('#srvAddAny').onchange = () => feed.reset();
  $('#srvAddDialog').onclose = searchSoon.cancel;
}
