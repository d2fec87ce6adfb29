import { actionButton, checkGroup, ctl, panel, selCtl, swCtl } from '../../core/controls.js';
import { fill } from '../../core/dom.js';
import { ALL_MTABS } from '../../core/instance-page.js';
import { refreshQuietly } from '../../core/instances.js';
import { SORTS, VIEWS, newGroup, renderLibrary } from '../library/index.js';

const SEARCH_MODES = Object.entries({ infinite: 'Endless scrolling', pages: 'Numbered pages' });
const LAYOUTS = Object.entries({ modern: 'Modern', classic: 'Classic' });
const COLUMNS = Object.entries({ version: 'Version', file: 'File', type: 'Type' });

const CARD_FIELDS = Object.entries({
  version: 'Version',
  loader: 'Loader',
  playtime: 'Playtime',
  lastPlayed: 'Last played',
});

const MTAB_LABELS = {
  content: 'Content',
  worlds: 'Worlds',
  screenshots: 'Screenshots',
  files: 'Files',
  logs: 'Logs',
  options: 'Options',
};
const MTABS = ALL_MTABS.map((tab) => [tab, MTAB_LABELS[tab]]);

// Discover notices a new mode by itself when it is next shown.
const searchPanel = () =>
  panel(
    'Search results',
    selCtl(
      'Browsing lists',
      'search.mode',
      SEARCH_MODES,
      null,
      'Mods, resource packs, shaders and modpacks in Discover and in the add dialogs. Endless scrolling loads more while you scroll.',
    ),
  );

const libraryPanel = () =>
  panel(
    'Library',
    swCtl(
      'Show toolbar above the library',
      'library.showToolbar',
      renderLibrary,
      'View, size, sorting, filter and groups. These can also be set here.',
    ),
    ctl('Groups', actionButton('+ Group', newGroup)),
    selCtl('View', 'library.view', Object.entries(VIEWS), renderLibrary),
    selCtl('Sort by', 'library.sortBy', Object.entries(SORTS), renderLibrary),
    swCtl('Favorites first', 'library.favoritesFirst', renderLibrary),
    ctl('Shown on cards', checkGroup('library.cardFields', CARD_FIELDS, renderLibrary)),
  );

// The instance page reads its tabs and columns each time it opens.
const instancePagePanel = () =>
  panel(
    'Instance page',
    selCtl(
      'Layout',
      'instancePage.layout',
      LAYOUTS,
      refreshQuietly,
      'Modern looks like the Modrinth app. Classic is the original two-column manager.',
    ),
    selCtl('Default tab', 'instancePage.defaultTab', MTABS),
    ctl('Visible tabs', checkGroup('instancePage.visibleTabs', MTABS)),
    ctl('Content list columns', checkGroup('instancePage.contentColumns', COLUMNS)),
  );

export const buildLibrarySettings = (box) =>
  fill(box, searchPanel(), libraryPanel(), instancePagePanel());
