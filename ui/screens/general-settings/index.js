// The General settings page: the launcher's own settings, which the backend keeps.
import { invoke } from '../../core/bridge.js';
import { pickPath } from '../../core/dialogs.js';
import { $ } from '../../core/dom.js';
import { hooks, startup } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { setStatus, showError } from '../../core/status.js';

async function loadGeneral() {
  const settings = await invoke('get_settings').catch(showError);
  if (!settings) return;
  $('#gMin').value = settings.default_min_mem_mb;
  $('#gMax').value = settings.default_max_mem_mb;
  $('#gJava').value = settings.java_path ?? '';
}

const saveGeneral = () =>
  invoke('save_settings', {
    defaultMinMemMb: Number($('#gMin').value),
    defaultMaxMemMb: Number($('#gMax').value),
    javaPath: $('#gJava').value.trim() || null,
  }).then(() => setStatus(t('Settings saved')), showError);

async function browseJava() {
  const onWindows = navigator.userAgent.includes('Windows');
  const path = await pickPath(
    onWindows ? { filters: [{ name: 'Java', extensions: ['exe'] }] } : {},
  );
  if (path) $('#gJava').value = path;
}

/** Shows which client ID is in use, but never the ID. */
async function loadClientId() {
  const info = await invoke('get_client_info').catch(() => null);
  if (!info) return;
  $('#clientId').value = '';
  $('#clientState').textContent = t(
    info.custom ? 'Using your own Azure app. The ID stays hidden.' : 'Using the Orvel login.',
  );
  $('#clientReset').disabled = !info.custom;
  $('#loginNote').hidden = info.built_in || info.custom;
}

const storeClientId = (clientId, message) =>
  invoke('save_client_id', { clientId }).then(() => {
    setStatus(message);
    return loadClientId();
  }, showError);

function saveClientId() {
  const clientId = $('#clientId').value.trim();
  if (clientId) storeClientId(clientId, t('Client ID saved'));
  else showError(t('Paste a client ID first, or use the Orvel default.'));
}

export function init() {
  $('#gSave').onclick = saveGeneral;
  $('#gBrowse').onclick = browseJava;
  $('#clientSave').onclick = saveClientId;
  $('#clientReset').onclick = () => storeClientId('', t('Back to the Orvel login'));
  startup.instancesListed.add(loadClientId);
  hooks.rerender.add(loadClientId);
  hooks.settingsPage('general').add(loadGeneral);
}
