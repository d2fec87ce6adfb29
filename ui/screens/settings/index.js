// The settings screen: its sidebar, the page that is open, and the search over all pages.
import { $, $$, el, fill, markActive } from '../../core/dom.js';
import { hooks, requests } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { svg } from '../../core/icons.js';
import { currentTab } from '../../core/tabs.js';
import { debounce } from '../../core/timing.js';
import { buildBehavior } from './behavior.js';
import { applySettingsFilter, removeSettingsFilter } from './filter.js';
import { buildInterface } from './interface.js';
import { buildLibrarySettings } from './library.js';
import { SET_TABS, buildSettingsTab, pageBox } from './pages.js';
import { buildShortcuts, stopRecording } from './shortcuts.js';

const field = $('#setSearch');
const searchSoon = debounce(runSettingsSearch, 80);

let settingsTab = 'account';
let settingsSearching = false;

function buildSettingsTabs() {
  const entries = SET_TABS.map(({ id, label, group, icon }, index) => [
    group !== SET_TABS[index - 1]?.group && el('div', { className: 'set-grp' }, t(group)),
    el(
      'button',
      { className: 'stab', dataset: { set: id }, onclick: () => showSettingsTab(id) },
      svg(icon),
      el('span', {}, t(label)),
    ),
  ]);
  fill($('#setTabs'), entries);
}

/** Switches between the view of one page and, for null, that of the search. */
function showView(name) {
  settingsSearching = name === null;
  $('#tab-settings').classList.toggle('searching', settingsSearching);
  $('#setHead').hidden = settingsSearching;
  markActive($$('#setTabs .stab'), (entry) => entry.dataset.set === name);
}

function showSettingsTab(name) {
  if (!$('#setTabs').hasChildNodes()) buildSettingsTabs();
  if (name !== settingsTab || settingsSearching) $('#tab-settings').scrollTop = 0;
  searchSoon.cancel();
  field.value = '';
  removeSettingsFilter();

  settingsTab = name;
  showView(name);
  for (const { id } of SET_TABS) pageBox(id).hidden = id !== name;
  const { label, info } = SET_TABS.find(({ id }) => id === name);
  $('#setHeadTitle').textContent = t(label);
  $('#setHeadText').textContent = t(info);
  buildSettingsTab(name);
}

function runSettingsSearch() {
  const query = field.value.trim();
  if (!query) return showSettingsTab(settingsTab);
  if (!settingsSearching) {
    showView(null);
    for (const { id } of SET_TABS) buildSettingsTab(id, { searching: true });
  }
  applySettingsFilter(query);
}

function onSettingsShown() {
  if (settingsSearching) runSettingsSearch();
  else showSettingsTab(settingsTab);
}

function clearOnEscape(event) {
  if (event.key !== 'Escape' || !field.value) return;
  event.preventDefault();
  event.stopPropagation();
  showSettingsTab(settingsTab);
}

function focusOnCtrlF(event) {
  const { key, ctrlKey, metaKey, shiftKey, altKey } = event;
  const isFind = (ctrlKey || metaKey) && !shiftKey && !altKey && key?.toLowerCase() === 'f';
  // The quick search only follows its own field, and could no longer be closed with Escape.
  if (!isFind || currentTab !== 'settings' || event.target.closest('#qs')) return;
  event.preventDefault();
  field.focus();
  field.select();
}

export function init() {
  field.oninput = searchSoon;
  field.onkeydown = clearOnEscape;
  document.addEventListener('keydown', focusOnCtrlF);
  hooks.settingsPage('layout').add(buildInterface);
  hooks.settingsPage('library').add(buildLibrarySettings);
  hooks.settingsPage('behavior').add(buildBehavior);
  hooks.settingsPage('shortcuts').add(buildShortcuts);
  hooks.tabShown('settings').add(onSettingsShown);
  hooks.tabChanged.add(stopRecording);
  hooks.rerender.add(() => {
    buildSettingsTabs();
    showSettingsTab(settingsTab);
  });
  requests.showSettingsTab.add(showSettingsTab);
}
