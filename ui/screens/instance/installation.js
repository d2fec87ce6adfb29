// The Options tab's choice of platform, game version and loader version.
import { invoke } from '../../core/bridge.js';
import { $, fillSelect } from '../../core/dom.js';
import { LOADER_NAMES } from '../../core/format.js';
import { t } from '../../core/i18n.js';
import { current } from '../../core/instance-page.js';
import { staleGuard } from '../../core/timing.js';

const beginLoad = staleGuard();

const asOptions = (versions) => versions.map((version) => [version, version]);

function showLoaderVersions(versions, selected) {
  const options = [['', t('Newest (chosen at launch)')], ...asOptions(versions)];
  fillSelect($('#oLoaderVersion'), options, selected);
}

/** Until the lists of the current choice are drawn, those of an earlier one must not be applied. */
function beginChoice() {
  $('#oApply').disabled = true;
  $('#oLoaderRow').hidden = $('#oLoader').value === 'vanilla';
  showLoaderVersions([]);
  return beginLoad();
}

async function fillLoaderVersions(instance, isStale) {
  const { loader, mcVersion } = chosenInstallation();
  if (loader !== 'vanilla') {
    const versions = await invoke('loader_versions', { loader, mcVersion }).catch(() => []);
    if (isStale()) return;
    const isOwn = loader === instance.loader && mcVersion === instance.mc_version;
    showLoaderVersions(versions, isOwn ? instance.loader_version : '');
  }
  $('#oApply').disabled = !mcVersion;
}

async function fillVersions(instance, selected) {
  const isStale = beginChoice();
  const loader = $('#oLoader').value;
  const select = fillSelect($('#oVersion'), asOptions([selected]));
  select.disabled = true;
  const versions = await invoke('release_versions', { loader }).catch(() => []);
  if (isStale()) return;
  // A snapshot is not listed, and offline nothing is.
  const isOwn = loader === instance.loader && selected === instance.mc_version;
  if (isOwn && !versions.includes(selected)) versions.unshift(selected);
  fillSelect(select, asOptions(versions), selected).disabled = false;
  await fillLoaderVersions(instance, isStale);
}

/** The choice, as the arguments of `change_installation`. */
export const chosenInstallation = () => ({
  mcVersion: $('#oVersion').value,
  loader: $('#oLoader').value,
  loaderVersion: $('#oLoaderVersion').value || null,
});

export function fillInstallation() {
  fillSelect($('#oLoader'), Object.entries(LOADER_NAMES), current.loader);
  fillVersions(current, current.mc_version);
}

export function initInstallation() {
  $('#oLoader').onchange = () => fillVersions(current, $('#oVersion').value || current.mc_version);
  $('#oVersion').onchange = () => fillLoaderVersions(current, beginChoice());
}
