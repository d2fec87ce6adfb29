import { invoke } from '../../core/bridge.js';
import { $, $$, fillSelect } from '../../core/dom.js';
import { LOADER_NAMES } from '../../core/format.js';
import { requests } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { refreshQuietly } from '../../core/instances.js';
import { setStatus, showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';

let bedrockOffered = false;

/** Tells the dialog whether Bedrock is supported and was found on this computer. */
export function setBedrockOffered(offered) {
  bedrockOffered = offered;
}

const beginLoad = staleGuard();

async function loadVersions() {
  const isStale = beginLoad();
  $('#newCreate').disabled = true;
  try {
    const versions = await invoke('release_versions', { loader: $('#newLoader').value });
    if (isStale()) return;
    const select = $('#newVersion');
    fillSelect(
      select,
      versions.map((id) => [id, id]),
      select.value,
    );
    $('#newCreate').disabled = versions.length === 0;
  } catch (error) {
    if (!isStale()) showError(error);
  }
}

function setNewEdition(edition) {
  $('#newEdition').value = edition;
  for (const row of $$('#newDialog .java-only')) row.hidden = edition !== 'java';
  if (edition === 'java') {
    loadVersions();
  } else {
    // A version list that is still on its way no longer decides about the button.
    beginLoad();
    $('#newCreate').disabled = false;
  }
}

/** Opens the dialog for a "java" or, where it can be offered, a "bedrock" instance. */
export function openNew(edition = 'java') {
  $('#newName').value = '';
  $('#newEditionWrap').hidden = !bedrockOffered;
  $('#newDialog').showModal();
  setNewEdition(bedrockOffered && edition === 'bedrock' ? 'bedrock' : 'java');
}

async function createBedrock(name) {
  await invoke('bedrock_create', { name }).then(
    (created) => setStatus(t('Created "{0}"', [created.name])),
    showError,
  );
  requests.loadBedrock.run();
}

async function createJava(name) {
  const args = { name, mcVersion: $('#newVersion').value, loader: $('#newLoader').value };
  const instance = await invoke('create_instance', args).catch(showError);
  await refreshQuietly();
  if (!instance) return;
  await requests.offerInstanceSync.run(instance);
  requests.offerFavorites.run(instance, { force: false });
}

export function init() {
  fillSelect($('#newLoader'), Object.entries(LOADER_NAMES));
  $('#newLoader').onchange = loadVersions;
  $('#newEdition').onchange = ({ target }) => setNewEdition(target.value);
  $('#newDialog form').onsubmit = () => {
    const create = $('#newEdition').value === 'bedrock' ? createBedrock : createJava;
    create($('#newName').value);
  };
}
