import { $$, markActive } from './dom.js';
import { hooks } from './hooks.js';

export let currentTab = 'home';

/** A handler that runs `action` only while the tab `name` is showing. */
export const whileOnTab = (name, action) => () => currentTab === name && action();

export function showTab(name) {
  currentTab = name;
  hooks.tabShown(name).run();
  markActive($$('.tab'), (section) => section.id === `tab-${name}`);
  hooks.tabChanged.run(name);
}
