import { $$, el, markActive } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { current, defaultMTab, visibleMTabs } from '../../core/instance-page.js';
import { currentTab } from '../../core/tabs.js';
import { stopLogs } from './logs.js';

let activeMTab = 'content';

/** Whether the modern page is on screen, with an instance. */
export const isShowing = () => currentTab === 'mdetail' && current !== null;

export const isShowingTab = (name) => isShowing() && activeMTab === name;

export function setMTab(name) {
  activeMTab = visibleMTabs().includes(name) ? name : defaultMTab();
  markActive($$('.m-tab[data-mtab]'), (button) => button.dataset.mtab === activeMTab);
  markActive($$('#tab-mdetail .m-pane'), (pane) => pane.id === `m-${activeMTab}`);
  stopLogs();
  hooks.instanceTabShown(activeMTab).run(current);
}

/** What a tab shows in place of its rows. */
export const emptyEl = (...content) => el('div', { className: 'm-empty' }, content);
