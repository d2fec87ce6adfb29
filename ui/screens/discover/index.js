import { invoke } from '../../core/bridge.js';
import { $, $$, el, markActive } from '../../core/dom.js';
import { SEARCH_DELAY_MS, createFeed, searchMode } from '../../core/feed.js';
import { hooks } from '../../core/hooks.js';
import { installModpackFrom } from '../../core/importing.js';
import { showTab } from '../../core/tabs.js';
import { debounce } from '../../core/timing.js';
import { hitRow } from './hit-row.js';
import { initInstallDialog, openInstallDialog } from './install-dialog.js';

let type = 'mod';

/** The list mode that the results were drawn for; null while a search is due. */
let searchedMode = null;

let versionsRequested = false;

const install = (hit) =>
  type === 'modpack' ? installModpackFrom(hit) : openInstallDialog(hit, type, $('#dVersion').value);

/** Fills the version filter once. After a failure the next search or visit tries again. */
async function loadVersions() {
  if (versionsRequested) return;
  versionsRequested = true;
  const versions = await invoke('release_versions', { loader: 'vanilla' }).catch(() => null);
  if (versions) $('#dVersion').append(...versions.map((id) => el('option', { value: id }, id)));
  else versionsRequested = false;
}

function fetchPage(offset) {
  loadVersions();
  return invoke('discover_search', {
    projectType: type,
    query: $('#dSearch').value.trim(),
    mcVersion: $('#dVersion').value || null,
    loader: $('#dLoader').value || null,
    sort: $('#dSort').value || null,
    offset,
  });
}

const feed = createFeed({
  box: $('#dResults'),
  pagerBox: $('#dPager'),
  fetchPage,
  row: (hit) => hitRow(hit, type, install),
});

const searchSoon = debounce(discoverSearch, SEARCH_DELAY_MS);

function discoverSearch() {
  searchSoon.cancel();
  searchedMode = searchMode();
  feed.reset();
}

function selectType(chosen) {
  type = chosen;
  markActive($$('#dTypes .m-chip'), (chip) => chip.dataset.t === type);
  $('#dLoader').hidden = type !== 'mod' && type !== 'modpack';
}

/** Shows Discover with a new search for one type of project. */
export function showDiscover(chosen) {
  selectType(chosen);
  searchedMode = null;
  showTab('discover');
}

function onShown() {
  const hasFailed = feed.error && !feed.loaded;
  if (hasFailed || searchedMode !== searchMode()) discoverSearch();
  else loadVersions();
}

export function init() {
  for (const chip of $$('#dTypes .m-chip')) chip.onclick = () => showDiscover(chip.dataset.t);
  for (const filter of $$('#dVersion, #dLoader, #dSort')) filter.onchange = discoverSearch;
  $('#dSearch').oninput = searchSoon;
  initInstallDialog();
  hooks.tabShown('discover').add(onShown);
  hooks.rerender.add(() => feed.redraw());
}
