import { sanitizeFavorites } from '../../core/favorites.js';
import { hooks, requests, startup } from '../../core/hooks.js';
import { offerFavorites } from './offer.js';
import { buildFavorites } from './settings-page.js';

export function init() {
  startup.settingsLoaded.add(sanitizeFavorites);
  hooks.settingsPage('favorites').add(buildFavorites);
  requests.offerFavorites.add(offerFavorites);
}
