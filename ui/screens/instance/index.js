// The modern instance page: a header above six tabs.
import { invoke } from '../../core/bridge.js';
import { $, $$ } from '../../core/dom.js';
import { hooks, requests } from '../../core/hooks.js';
import { applyInstanceTabs, current, defaultMTab, layout } from '../../core/instance-page.js';
import { toggleGame } from '../../core/play.js';
import { showTab } from '../../core/tabs.js';
import { initAddDialog } from './add-dialog.js';
import { initBulk } from './bulk.js';
import { initContent, renderContent, resetContent } from './content.js';
import { initFiles } from './files.js';
import { renderMHeader } from './header.js';
import { initLogs } from './logs.js';
import { adopt, backToLibrary, cancelOpening, openInstance } from './open-instance.js';
import { fillOptions, initOptions } from './options.js';
import { checkPackUpdate, initPackUpdate } from './pack-update.js';
import { isShowing, setMTab } from './tabs.js';
import { initWorlds } from './worlds.js';

async function openModern(id, tab = defaultMTab()) {
  if (!(await openInstance(id))) return;
  renderMHeader();
  fillOptions();
  showTab('mdetail');
  $('#tab-mdetail').scrollTop = 0;
  applyInstanceTabs();
  setMTab(tab);
  resetContent();
  checkPackUpdate();
}

/** After a game, the record holds a new play time. */
async function refreshMHeader() {
  if (!isShowing()) return;
  const instance = await invoke('get_instance', { id: current.id }).catch(() => null);
  if (!instance || !adopt(instance)) return;
  renderMHeader();
  fillOptions();
}

function rerender() {
  if (!isShowing()) return;
  applyInstanceTabs();
  renderMHeader();
  renderContent();
  fillOptions();
}

export function init() {
  $('#mBack').onclick = backToLibrary;
  $('#mPlay').onclick = () => toggleGame(current.id);
  for (const tab of $$('.m-tab[data-mtab]')) tab.onclick = () => setMTab(tab.dataset.mtab);
  initContent();
  initBulk();
  initAddDialog();
  initPackUpdate();
  initWorlds();
  initFiles();
  initLogs();
  initOptions();
  requests.openDetail.add((id) => layout() === 'modern' && openModern(id));
  requests.openInstanceTab.add(openModern);
  hooks.tabChanged.add(cancelOpening);
  hooks.gameExited.add(refreshMHeader);
  hooks.rerender.add(rerender);
}
