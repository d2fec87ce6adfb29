import { favStar } from '../../core/favorites.js';
import { t } from '../../core/i18n.js';
import { hitItem, rowButton, viewButton } from '../../core/rows.js';

/** A result on Home or Discover. */
export const hitRow = (hit, type, onInstall) =>
  hitItem(hit, [
    favStar(hit, type),
    viewButton(type, hit.slug || hit.project_id),
    rowButton(t('Install'), () => onInstall(hit), 'primary small'),
  ]);
