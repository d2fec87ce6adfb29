import { invoke } from '../../core/bridge.js';
import { refill } from '../../core/controls.js';
import { coverEl } from '../../core/covers.js';
import { $, el, fill, noteEl, pressable } from '../../core/dom.js';
import { fmtDate, loaderLabel } from '../../core/format.js';
import { hooks, requests } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { installModpackFrom } from '../../core/importing.js';
import { loadIcons } from '../../core/instances.js';
import { playButton } from '../../core/play.js';
import { itemText } from '../../core/rows.js';
import { getPath } from '../../core/settings.js';
import { currentTab } from '../../core/tabs.js';
import { staleGuard } from '../../core/timing.js';
import { clamp } from '../../core/values.js';
import { hitRow } from '../discover/hit-row.js';
import { showDiscover } from '../discover/index.js';
import { applyHomeLayout, homeVisible } from './layout.js';
import { initUpdateSchedule } from './update-schedule.js';
import { initUpdates } from './updates.js';

const beginRecent = staleGuard();
const beginPacks = staleGuard();

/** The popular modpacks, once they have arrived. They are not asked for again. */
let packs = null;

function recentRow(instance) {
  const { id, name, mc_version: version, last_played: played } = instance;
  const facts = [version, loaderLabel(instance), played && t('played {0}', [fmtDate(played)])];
  return pressable(
    el(
      'div',
      { className: 'item', onclick: () => requests.openDetail.run(id) },
      coverEl(instance),
      itemText(name, facts.filter(Boolean).join(' · ')),
      playButton(id),
    ),
  );
}

function renderRecent(instances) {
  const count = clamp(Number(getPath('home.recentCount')) || 5, 1, 20);
  const rows = [...instances]
    .sort((a, b) => (b.last_played ?? 0) - (a.last_played ?? 0))
    .slice(0, count)
    .map(recentRow);
  const hint = t('No instances yet. Create one in the Library or install a modpack below.');
  refill($('#homeRecent'), rows.length > 0 ? rows : noteEl(hint));
}

async function loadRecent() {
  const isStale = beginRecent();
  const instances = await invoke('list_instances').catch(() => []);
  await loadIcons();
  if (!isStale()) renderRecent(instances);
}

async function loadHomePacks() {
  const isStale = beginPacks();
  const query = { query: '', mcVersion: null, loader: null, sort: null, offset: 0 };
  const answer = await invoke('discover_search', { projectType: 'modpack', ...query }).catch(
    () => null,
  );
  if (isStale()) return;
  packs = answer?.hits.slice(0, 6) ?? null;
  renderPacks();
}

function renderPacks() {
  const rows = packs?.map((hit) => hitRow(hit, 'modpack', installModpackFrom));
  const note = packs ? t('No modpacks found.') : t('Could not load modpacks. Are you offline?');
  fill($('#homePacks'), rows?.length > 0 ? rows : noteEl(note));
}

function loadHome() {
  applyHomeLayout();
  if (homeVisible('recent')) loadRecent();
  if (homeVisible('packs') && !packs) loadHomePacks();
}

/** A modpack that was installed from here, or a game that has ended, shows at once. */
function onInstancesLoaded(instances) {
  if (currentTab !== 'home') return;
  beginRecent();
  renderRecent(instances);
}

export function init() {
  $('#homeMore').onclick = () => showDiscover('modpack');
  initUpdates();
  initUpdateSchedule();
  hooks.tabShown('home').add(loadHome);
  hooks.instancesLoaded.add(onInstancesLoaded);
  hooks.rerender.add(() => {
    if (packs) renderPacks();
    loadHome();
  });
}
