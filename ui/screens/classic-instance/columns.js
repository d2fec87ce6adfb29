// The two columns of a content sub-tab: what is installed, and what Modrinth has.
import { $, classes, el, icon, noteEl } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { iconButton } from '../../core/icons.js';
import { current } from '../../core/instance-page.js';
import { RowList } from '../../core/row-list.js';
import { itemText } from '../../core/rows.js';
import { setStatus } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { enableSwitch, paintUpdateAll, updateButton } from '../content/controls.js';
import {
  InstalledContent,
  itemKey,
  itemName,
  listItems,
  setVersion,
  updateOne,
} from '../content/installed.js';
import { installEnded } from '../content/queue.js';
import { NEEDS_LOADER, fillWorlds, lacksLoader, sameScope, scopeOf } from '../content/scope.js';
import { ContentSearch } from '../content/search.js';
import { openVersions } from '../content/versions.js';

const KINDS = {
  mod: 'mods',
  resourcepack: 'resource packs',
  shader: 'shaders',
  datapack: 'datapacks',
};

const content = new InstalledContent();
let search;

/** What the columns show; null while they are empty or another screen is showing. */
let shownScope = null;

const beginKind = staleGuard();
const beginList = staleGuard();
const beginCheck = staleGuard();

const isShown = (scope) => sameScope(scope, shownScope);

const rows = new RowList($('#installedList'), {
  key: itemKey,
  look: (item) => [item, content.infoOf(item)],
  row: installedRow,
});

function installedRow(item) {
  const { scope } = item;
  const info = content.infoOf(item);
  const update = content.updateOf(item);
  const install = () => updateOne(item, update).then(() => reloadAndCheck(scope));
  const chooseVersion = () => openVersions(item, info, () => reloadAndCheck(scope));
  const toggle = (enabled) => content.toggle(item, enabled).then(() => loadInstalled(scope));
  const remove = async () => (await content.remove(item)) && loadInstalled(scope);
  return el(
    'div',
    { className: classes('item', !item.enabled && 'off') },
    icon(item.icon_url),
    itemText(itemName(item), item.dependency ? t('dependency') : item.filename),
    update && updateButton(update, 'primary small', install),
    (item.project_id || info) && iconButton('⋯', t('Choose version'), chooseVersion),
    enableSwitch(item, toggle),
    iconButton('✕', t('Remove'), remove, 'del'),
  );
}

function renderInstalled() {
  const shown = content.matching($('#installedSearch').value);
  const emptyText = content.items.length > 0 ? t('No matches.') : t('Nothing installed yet.');
  if (shown.length > 0) rows.draw(shown);
  else rows.clear(noteEl(emptyText));
  paintUpdateAll($('#updateAll'), content.outdated.length);
}

async function loadInstalled(scope) {
  if (!isShown(scope)) return;
  const isStale = beginList();
  const items = await listItems([scope]);
  if (isStale() || !isShown(scope)) return;
  content.items = items;
  renderInstalled();
  search.setInstalled(items);
}

async function checkUpdates(scope) {
  if (!isShown(scope)) return;
  const isOvertaken = beginCheck();
  const isStale = () => isOvertaken() || !isShown(scope);
  await content.checkUpdates([scope], isStale);
  if (!isStale()) renderInstalled();
}

async function reloadAndCheck(scope) {
  await loadInstalled(scope);
  await checkUpdates(scope);
}

async function updateAll() {
  const scope = shownScope;
  const jobs = content.outdated.map((item) => ({ item, update: content.updateOf(item) }));
  let updated = 0;
  $('#updateAll').disabled = true;
  for (const [index, { item, update }] of jobs.entries()) {
    setStatus(t('Updating {0}/{1}: {2}', [index + 1, jobs.length, itemName(item)]));
    if (await setVersion(item, update.version_id)) updated += 1;
  }
  setStatus(t('Updated {0} of {1}', [updated, jobs.length]));
  $('#updateAll').disabled = false;
  reloadAndCheck(scope);
}

function clearColumns() {
  shownScope = null;
  content.clear();
  rows.clear();
  search.clear();
  paintUpdateAll($('#updateAll'), 0);
}

/** Shows `note` in place of the columns, or the columns again. */
function showNote(note) {
  $('#kindNote').textContent = note;
  $('#kindNote').hidden = !note;
  $('#kindColumns').hidden = Boolean(note);
}

async function showScope(scope, isStale) {
  shownScope = scope;
  await loadInstalled(scope);
  if (isStale()) return;
  search.start(scope);
  checkUpdates(scope);
}

export async function loadKind(kind) {
  const isStale = beginKind();
  const { id } = current;
  clearColumns();
  showNote('');
  $('#modSearch').value = $('#installedSearch').value = '';
  $('#modSearch').placeholder = t('Search {0} on Modrinth…', [t(KINDS[kind])]);
  $('#installedSearch').placeholder = t('Search installed {0}…', [t(KINDS[kind])]);
  $('#worldBar').hidden = kind !== 'datapack';
  if (lacksLoader(current, kind)) return showNote(t(NEEDS_LOADER));
  if (kind !== 'datapack') return showScope(scopeOf(id, kind), isStale);

  const world = await fillWorlds($('#worldSelect'), id, $('#worldSelect').value, isStale);
  if (isStale()) return;
  if (world !== null) return showScope(scopeOf(id, kind, world), isStale);
  $('#worldBar').hidden = true;
  showNote(t('No worlds yet. Start the game once and create a world, then add datapacks here.'));
}

export function initColumns() {
  search = new ContentSearch({
    field: $('#modSearch'),
    box: $('#modResults'),
    pagerBox: $('#modPager'),
    byline: false,
  });
  $('#installedSearch').oninput = renderInstalled;
  $('#updateAll').onclick = updateAll;
  $('#worldSelect').onchange = ({ target }) => {
    clearColumns();
    showScope(scopeOf(current.id, 'datapack', target.value), beginKind());
  };
  installEnded.add(loadInstalled);
  hooks.contentChanged.add((id) => id === shownScope?.id && loadInstalled(shownScope));
  hooks.tabChanged.add(() => {
    beginKind();
    clearColumns();
  });
}
