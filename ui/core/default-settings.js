const allVisible = (...ids) => ids.map((id) => ({ id, visible: true }));

const SCHEMA_VERSION = 1;

/** The backend answers its own defaults; these serve when it cannot, and for resetting. */
export const DEFAULT_SETTINGS = {
  schemaVersion: SCHEMA_VERSION,
  appearance: {
    theme: 'orvel-violet',
    followSystem: false,
    accent: null,
    background: {
      type: 'none',
      value: '',
      gradient: { from: '#2a1458', to: '#0d0b14', angle: 135 },
      blur: 12,
      panelOpacity: 0.85,
      instanceBanner: true,
    },
    radius: 12,
    density: 'comfortable',
    fontFamily: 'system',
    customFont: '',
    fontSize: 14,
    uiScale: 1,
    animations: true,
    buttonStyle: '3d',
  },
  library: {
    view: 'cards',
    cardSize: 220,
    cardFields: ['playtime', 'loader', 'version'],
    sortBy: 'lastPlayed',
    favoritesFirst: true,
    groups: [],
    order: [],
    tagFilter: '',
    showToolbar: false,
  },
  sidebar: {
    items: allVisible('home', 'instances', 'discover', 'skins', 'stats', 'servers', 'settings'),
    iconsOnly: true,
    pinnedInstances: [],
  },
  home: { sections: allVisible('recent', 'updates', 'packs'), recentCount: 5, startTab: 'home' },
  instancePage: {
    layout: 'modern',
    defaultTab: 'content',
    visibleTabs: ['content', 'worlds', 'screenshots', 'files', 'logs', 'options'],
    contentColumns: ['version'],
  },
  behavior: {
    onLaunch: 'keep',
    autoShowLogs: false,
    notifyOnExit: true,
    notifyOnCrash: true,
    updates: { checkOnStart: false, intervalHours: 0, autoUpdateMods: false, lastCheck: 0 },
    confirmDialogs: { delete: true, update: true },
  },
  inGame: { menuTheme: true, colors: { bg: '#0d0b14', accent: '#8b5cf6' } },
  favorites: { items: [], onCreate: 'ask' },
  instanceSync: {
    source: '',
    categories: ['options', 'servers'],
    onCreate: 'ask',
    beforeLaunch: false,
  },
  search: { mode: 'infinite' },
  skins: {
    sort: 'added',
    collapsed: { your: false, defaults: false, capes: false, customCapes: false },
  },
  language: 'en',
  shortcuts: {
    quickSearch: 'Ctrl+K',
    goHome: '',
    goLibrary: '',
    goDiscover: '',
    goSettings: '',
    newInstance: '',
    checkUpdates: '',
  },
  instances: {},
};
