import { applyAppearance, initAppearance } from './core/appearance.js';
import { shell, win } from './core/bridge.js';
import { initDialogs } from './core/dialogs.js';
import { $ } from './core/dom.js';
import { startup } from './core/hooks.js';
import { indexStatic, setLanguage } from './core/i18n.js';
import { refresh } from './core/instances.js';
import { initNotifications } from './core/notifications.js';
import { initPlay } from './core/play.js';
import { S, flushSettings, getPath, loadSettings } from './core/settings.js';
import { initStatus, showError } from './core/status.js';
import { showTab } from './core/tabs.js';
import { loadThemes } from './core/themes.js';
import * as accounts from './screens/accounts/index.js';
import * as appearance from './screens/appearance/index.js';
import * as backup from './screens/backup/index.js';
import * as bedrock from './screens/bedrock/index.js';
import * as classicInstance from './screens/classic-instance/index.js';
import * as discover from './screens/discover/index.js';
import * as favorites from './screens/favorites/index.js';
import * as generalSettings from './screens/general-settings/index.js';
import * as home from './screens/home/index.js';
import * as instance from './screens/instance/index.js';
import * as instanceExtras from './screens/instance-extras/index.js';
import * as instanceImport from './screens/instance-import/index.js';
import * as instanceSync from './screens/instance-sync/index.js';
import * as library from './screens/library/index.js';
import * as modpacks from './screens/modpacks/index.js';
import * as newInstance from './screens/new-instance/index.js';
import * as quickSearch from './screens/quick-search/index.js';
import * as screenshots from './screens/screenshots/index.js';
import * as selfUpdate from './screens/self-update/index.js';
import * as servers from './screens/servers/index.js';
import * as settings from './screens/settings/index.js';
import * as sidebar from './screens/sidebar/index.js';
import * as skins from './screens/skins/index.js';
import * as stats from './screens/stats/index.js';

/** The hooks of the screens run in this order. */
const SCREENS = [
  sidebar,
  accounts,
  skins,
  generalSettings,
  library,
  newInstance,
  instance,
  classicInstance,
  home,
  discover,
  modpacks,
  favorites,
  servers,
  instanceExtras,
  instanceImport,
  screenshots,
  bedrock,
  stats,
  quickSearch,
  settings,
  appearance,
  instanceSync,
  backup,
  selfUpdate,
];

const START_TABS = ['home', 'instances', 'discover'];

function initWindow() {
  $('#min').onclick = () => win.minimize();
  $('#max').onclick = () => win.toggleMaximize();
  $('#close').onclick = () => win.close();
  shell.onClosing(flushSettings);
  addEventListener('beforeunload', () => void flushSettings());
}

async function boot() {
  await loadSettings();
  startup.settingsLoaded.run();
  if (S.firstRun && navigator.language.toLowerCase().startsWith('de')) S.data.language = 'de';
  setLanguage(S.data.language);
  await loadThemes();
  applyAppearance();
  startup.lookApplied.run();
  if (S.notice) showError(S.notice);
  await refresh().catch(showError);
  startup.instancesListed.run();
  showTab(START_TABS.find((tab) => tab === getPath('home.startTab')) ?? 'home');
  startup.finished.run();
  document.body.removeAttribute('aria-busy');
}

indexStatic();
initWindow();
initStatus();
initDialogs();
initAppearance();
initPlay();
initNotifications();
for (const screen of SCREENS) screen.init();
boot();
