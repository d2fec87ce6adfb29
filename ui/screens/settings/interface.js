import { ctl, panel, rangeCtl, refill, selCtl, settingSelect, swCtl } from '../../core/controls.js';
import { noteEl } from '../../core/dom.js';
import { LANGS, setLanguage, t } from '../../core/i18n.js';
import { rerenderAll } from '../../core/rerender.js';
import { HOME_SECTIONS, applyHomeLayout } from '../home/layout.js';
import { NAV, NAV_IDS, buildNav } from '../sidebar/index.js';
import { orderList } from './order-list.js';

const START_PAGES = ['home', 'instances', 'discover'].map((id) => [id, NAV[id].label]);
const SECTION_LABELS = { recent: 'Jump back in', updates: 'Updates', packs: 'Popular modpacks' };

function switchLanguage(language) {
  setLanguage(language);
  rerenderAll();
}

const languagePanel = () =>
  panel('Language', ctl('Language', settingSelect('Language', 'language', LANGS, switchLanguage)));

const sidebarPanel = () =>
  panel(
    'Sidebar',
    swCtl('Icons only', 'sidebar.iconsOnly', buildNav, 'Turn off to show labels under the icons.'),
    orderList('sidebar.items', NAV_IDS, (id) => NAV[id].label, {
      locked: ['settings'],
      after: buildNav,
    }),
    noteEl(t('Pin instances from the right-click menu in the library.')),
  );

const homePanel = () =>
  panel(
    'Home',
    selCtl('Start page', 'home.startTab', START_PAGES),
    rangeCtl('Recently played', 'home.recentCount', { min: 1, max: 20 }),
    orderList('home.sections', HOME_SECTIONS, (id) => SECTION_LABELS[id], {
      after: applyHomeLayout,
    }),
  );

export const buildInterface = (box) => refill(box, languagePanel(), sidebarPanel(), homePanel());
