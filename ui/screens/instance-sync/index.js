// Keeping the settings of all instances equal to those of one, the source.
import { hooks, requests } from '../../core/hooks.js';
import { offerInstanceSync } from './copy.js';
import { buildSync } from './settings-page.js';

export function init() {
  hooks.settingsPage('sync').add(buildSync);
  requests.offerInstanceSync.add(offerInstanceSync);
}
