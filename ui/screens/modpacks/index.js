// The library's two ways to a ready-made instance: importing one, and searching for a modpack.
import { invoke, listen } from '../../core/bridge.js';
import { pickPath } from '../../core/dialogs.js';
import { $ } from '../../core/dom.js';
import { SEARCH_DELAY_MS, createFeed } from '../../core/feed.js';
import { t } from '../../core/i18n.js';
import { installModpackFrom, runImport } from '../../core/importing.js';
import { layout } from '../../core/instance-page.js';
import { hitItem, rowButton } from '../../core/rows.js';
import { setStatus, showProgress } from '../../core/status.js';
import { debounce } from '../../core/timing.js';
import { showDiscover } from '../discover/index.js';
import { showLaunchers } from './launchers.js';

function packRow(hit) {
  const install = () => {
    $('#packDialog').close();
    installModpackFrom(hit);
  };
  return hitItem(hit, rowButton(t('Install'), install, 'primary small'), { byline: false });
}

const feed = createFeed({
  box: $('#packResults'),
  pagerBox: $('#packPager'),
  fetchPage: (offset) =>
    invoke('search_modpacks_page', { query: $('#packSearch').value.trim(), offset }),
  row: packRow,
  emptyText: 'No modpacks found.',
});

function browsePacks() {
  if (layout() === 'modern') return showDiscover('modpack');
  $('#packDialog').showModal();
  feed.reset();
}

async function importMrpackFile() {
  $('#importDialog').close();
  const filters = [{ name: t('Modrinth modpack'), extensions: ['mrpack'] }];
  const path = await pickPath({ multiple: false, filters });
  if (path) runImport(t('Importing modpack…'), () => invoke('import_modpack', { path }));
}

/** The import dialog shows its two "cards" or the other "launchers". */
function showImportStep(step) {
  $('#impChoice').hidden = step !== 'cards';
  $('#impList').hidden = $('#impBack').hidden = step !== 'launchers';
  if (step === 'launchers') showLaunchers();
}

function onImportProgress({ payload: { done, total } }) {
  showProgress(done, total);
  setStatus(t('Downloading modpack files {0} / {1}', [done, total]));
}

export function init() {
  $('#browsePacks').onclick = browsePacks;
  $('#packSearch').oninput = debounce(() => feed.reset(), SEARCH_DELAY_MS);
  $('#importPack').onclick = () => {
    showImportStep('cards');
    $('#importDialog').showModal();
  };
  $('#impFile').onclick = importMrpackFile;
  $('#impLauncher').onclick = () => showImportStep('launchers');
  $('#impBack').onclick = () => showImportStep('cards');
  listen('import-progress', onImportProgress);
}
