import { paintCover } from '../../core/covers.js';
import { $, $$, el, fill, markActive } from '../../core/dom.js';
import { hooks, requests, startup } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { svg } from '../../core/icons.js';
import { names } from '../../core/instances.js';
import { games } from '../../core/play-state.js';
import { getPath, setCfg } from '../../core/settings.js';
import { currentTab, showTab } from '../../core/tabs.js';
import { asList, normalizeList } from '../../core/values.js';

const tile = (x, y) =>
  `M${x} ${y}h4q1.5 0 1.5 1.5v4q0 1.5-1.5 1.5h-4q-1.5 0-1.5-1.5v-4q0-1.5 1.5-1.5z`;

export const NAV = {
  home: { label: 'Home', icon: 'M3 11l9-8 9 8M5 9.5V20h5v-6h4v6h5V9.5' },
  instances: {
    label: 'Library',
    icon: tile(4.5, 3) + tile(15.5, 3) + tile(4.5, 14) + tile(15.5, 14),
  },
  discover: {
    label: 'Discover',
    icon: 'M12 3a9 9 0 1 0 0 18 9 9 0 0 0 0-18zM15.5 8.5l-2 5-5 2 2-5z',
  },
  skins: {
    label: 'Skins',
    icon: 'M12 3.5a4 4 0 1 0 0 8 4 4 0 0 0 0-8zM4.5 20.5c0-4 3.5-5.5 7.5-5.5s7.5 1.5 7.5 5.5',
  },
  stats: { label: 'Statistics', icon: 'M6 20v-7M12 20V4M18 20V9' },
  servers: {
    label: 'Servers',
    icon: 'M3.5 4h17v6.5h-17zM3.5 13.5h17V20h-17zM7 7.25h.01M7 16.75h.01M12 7.25h5M12 16.75h5',
  },
  settings: { label: 'Settings', icon: 'M4 6h16M4 12h16M4 18h16M15 3.5v5M8 9.5v5M14 15.5v5' },
};

export const NAV_IDS = Object.keys(NAV);

const pinnedIds = () => asList(getPath('sidebar.pinnedInstances'));
export const isPinned = (id) => pinnedIds().includes(id);

export function pinToggle(id) {
  const others = pinnedIds().filter((pinned) => pinned !== id);
  setCfg('sidebar.pinnedInstances', isPinned(id) ? others : [...others, id]);
  buildPins();
}

function markNav() {
  const active = ['detail', 'mdetail'].includes(currentTab) ? 'instances' : currentTab;
  markActive($$('#navItems .nav-btn'), (button) => button.dataset.tab === active);
  for (const pin of $$('#navPins .pin'))
    pin.classList.toggle('running', games.get(pin.dataset.pin) === 'running');
}

function navButton(id, withLabel) {
  const label = t(NAV[id].label);
  return el(
    'button',
    { className: 'nav-btn', dataset: { tab: id }, title: label, onclick: () => showTab(id) },
    svg(NAV[id].icon),
    withLabel && el('span', {}, label),
  );
}

function pinButton(id) {
  const name = names.get(id);
  const onclick = () => requests.openDetail.run(id);
  const button = el('button', {
    className: 'nav-btn pin',
    dataset: { pin: id },
    title: name,
    onclick,
  });
  return paintCover(button, { id, name });
}

export function buildPins() {
  fill(
    $('#navPins'),
    pinnedIds()
      .filter((id) => names.has(id))
      .map(pinButton),
  );
  markNav();
}

export function buildNav() {
  const withLabels = getPath('sidebar.iconsOnly') === false;
  // Settings always shows: it is the only way to bring the others back.
  const shown = normalizeList(getPath('sidebar.items'), NAV_IDS).filter(
    ({ id, visible }) => visible || id === 'settings',
  );
  $('#nav').classList.toggle('labels', withLabels);
  fill(
    $('#navItems'),
    shown.map(({ id }) => navButton(id, withLabels)),
  );
  buildPins();
}

export function init() {
  startup.lookApplied.add(buildNav);
  hooks.rerender.add(buildNav);
  hooks.tabChanged.add(markNav);
  hooks.buttonsUpdated.add(markNav);
}
