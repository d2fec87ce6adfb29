import { $$, markActive } from './dom.js';
import { hooks } from './hooks.js';

export let currentTab = 'home';

export function showTab(name) {
  currentTab = name;
  hooks.tabShown(name).run();
  markActive($$('.tab'), (section) => section.id === `tab-${name}`);
  hooks.tabChanged.run(name);
}
