// What the settings make of the instance page, for the page itself and for those who change them.
import { setVars } from './appearance.js';
import { ACCENT_PROPERTIES, accentVars } from './colors.js';
import { $, $$, el, fill, tagEl } from './dom.js';
import { icons } from './instances.js';
import { getPath, peekMeta } from './settings.js';
import { asList } from './values.js';

export const ALL_MTABS = ['content', 'worlds', 'screenshots', 'files', 'logs', 'options'];

export const layout = () => (getPath('instancePage.layout') === 'classic' ? 'classic' : 'modern');

/** The instance that is open on an instance page of either layout, or null. */
export let current = null;

export function setCurrent(instance) {
  current = instance;
  // With the id on them, `updateButtons` keeps both pages' play buttons up to date.
  for (const button of $$('#dPlay, #mPlay')) {
    if (instance) button.dataset.id = instance.id;
    else delete button.dataset.id;
  }
}

/** Options cannot be hidden: the instance is renamed and deleted there. */
export function visibleMTabs() {
  const chosen = asList(getPath('instancePage.visibleTabs'));
  const tabs = ALL_MTABS.filter((tab) => tab === 'options' || chosen.includes(tab));
  return tabs.length > 1 ? tabs : ['content', 'options'];
}

export function defaultMTab() {
  const tabs = visibleMTabs();
  return tabs.find((tab) => tab === getPath('instancePage.defaultTab')) ?? tabs[0];
}

export function applyInstanceTabs() {
  const tabs = visibleMTabs();
  for (const button of $$('.m-tab[data-mtab]')) button.hidden = !tabs.includes(button.dataset.mtab);
}

/** Gives the modern page the instance's accent, banner and tags. */
export function decorateMHeader({ id }) {
  const page = $('#tab-mdetail');
  const { accent, tags } = peekMeta(id);
  for (const name of ACCENT_PROPERTIES) page.style.removeProperty(name);
  setVars(accentVars(accent), page);

  $('.m-bannerbg', page)?.remove();
  if (getPath('appearance.background.instanceBanner') && icons.has(id)) {
    const style = `background-image:url("${icons.get(id)}")`;
    $('.m-header', page).prepend(el('div', { className: 'm-bannerbg', style }));
  }
  fill($('#mTags'), asList(tags).map(tagEl));
}
