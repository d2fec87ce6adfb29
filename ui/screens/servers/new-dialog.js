import { invoke } from '../../core/bridge.js';
import { $, fillSelect } from '../../core/dom.js';
import { t, tr } from '../../core/i18n.js';
import { setStatus, showError } from '../../core/status.js';
import { showTab } from '../../core/tabs.js';
import { staleGuard } from '../../core/timing.js';
import { closeServer, openServer, renderServers } from './navigation.js';
import { SRV, loadCatalogue, loadList, loadVersions, memoryLimit, softwareById } from './state.js';
import { srvMb } from './widgets.js';

const beginVersions = staleGuard();

function showProblem(text) {
  $('#srvNewErr').textContent = text;
  if (text) $('#srvNewErr').scrollIntoView({ block: 'nearest' });
}

function showMemory() {
  $('#srvNewMemV').textContent = srvMb($('#srvNewMem').valueAsNumber);
}

async function srvLoadVersions() {
  const isStale = beginVersions();
  const software = $('#srvNewSoft').value;
  $('#srvNewDesc').textContent = tr(softwareById(software).description);
  $('#srvNewCreate').disabled = true;
  fillSelect($('#srvNewVer'), [['', t('Loading…')]]);
  showProblem('');

  let problem = t('No versions found');
  const versions = await loadVersions(software).catch((error) => {
    problem = tr(String(error));
    return [];
  });
  if (isStale()) return;
  fillSelect(
    $('#srvNewVer'),
    versions.map((version) => [version, version]),
  );
  $('#srvNewCreate').disabled = versions.length === 0;
  if (versions.length === 0) showProblem(problem);
}

export async function openNewServer() {
  const [limit] = await Promise.all([memoryLimit(), loadCatalogue().catch(() => {})]);
  $('#srvNewName').value = '';
  fillSelect(
    $('#srvNewSoft'),
    SRV.software.map(({ id, label }) => [id, label]),
  );
  Object.assign($('#srvNewMem'), { max: limit, value: Math.min(2048, limit) });
  showMemory();
  $('#srvNewDialog').showModal();
  await srvLoadVersions();
}

async function createServer(request) {
  const creation = { name: request.name };
  SRV.creating.push(creation);
  closeServer();
  showTab('servers');
  try {
    const { id, name } = await invoke('server_create', request).finally(() => {
      SRV.creating = SRV.creating.filter((other) => other !== creation);
      SRV.progress.delete(creation.id);
    });
    await loadList();
    setStatus(t('Created "{0}"', [name]));
    // Whoever has gone on to another server's page meanwhile is not pulled away from it.
    if (SRV.open === null) await openServer(id);
  } catch (error) {
    showError(error);
    if (SRV.open === null) renderServers();
  }
}

function submit(event) {
  event.preventDefault();
  const name = $('#srvNewName').value.trim();
  if (!name) return showProblem(t('Enter a name for the server'));
  $('#srvNewDialog').close();
  createServer({
    name,
    software: $('#srvNewSoft').value,
    mcVersion: $('#srvNewVer').value,
    memoryMb: $('#srvNewMem').valueAsNumber,
  });
}

export function initNewDialog() {
  $('#srvNewSoft').onchange = srvLoadVersions;
  $('#srvNewMem').oninput = showMemory;
  $('#srvNewDialog form').onsubmit = submit;
}
