// What the quick search and the keyboard shortcuts can do besides starting a game.
import { $ } from '../../core/dom.js';
import { showTab } from '../../core/tabs.js';
import { openNew } from '../new-instance/index.js';

export const goTo = (tab) => () => showTab(tab);

export function newInstance() {
  showTab('instances');
  openNew();
}

export function checkUpdates() {
  showTab('home');
  $('#homeCheck').click();
}
