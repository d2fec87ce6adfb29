import { applyAppearance } from '../../core/appearance.js';
import { invoke } from '../../core/bridge.js';
import {
  actionButton,
  actionRow,
  ctl,
  panel,
  rangeCtl,
  selCtl,
  swCtl,
} from '../../core/controls.js';
import { pickPath } from '../../core/dialogs.js';
import { noteEl } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { ensureSaved, getPath } from '../../core/settings.js';
import { showError } from '../../core/status.js';
import { applyAndRedraw, changeLook, colorCtl, percent, pixels } from './look.js';

const TYPES = Object.entries({ none: 'None', image: 'Image', gradient: 'Gradient' });
const IMAGE_EXTENSIONS = ['png', 'jpg', 'jpeg', 'webp', 'gif'];

const pathOf = (key) => `appearance.background.${key}`;

/** Deletes the images that the settings no longer name, once the stored settings do not either. */
export async function pruneBackgrounds() {
  const keep = getPath(pathOf('value'));
  if (await ensureSaved()) await invoke('prune_backgrounds', { keep }).catch(() => {});
}

function setImage(type, name) {
  changeLook({ 'background.type': type, 'background.value': name });
  return pruneBackgrounds();
}

async function chooseBackground() {
  const path = await pickPath({ filters: [{ name: t('Image'), extensions: IMAGE_EXTENSIONS }] });
  if (!path) return;
  const name = await invoke('import_background', { path }).catch(showError);
  if (name) await setImage('image', name);
}

const removeBackground = () => setImage('none', '');

const slider = (label, key, range) => rangeCtl(label, pathOf(key), range, applyAppearance);

function imageRows() {
  const isSet = Boolean(getPath(pathOf('value')));
  const choose = actionButton(isSet ? 'Change image…' : 'Choose image…', chooseBackground);
  return [
    ctl('Image', actionRow(choose, isSet && actionButton('Remove', removeBackground))),
    slider('Blur', 'blur', { min: 0, max: 40, fmt: pixels }),
    !isSet && noteEl(t('The image is copied into the Orvel settings folder.')),
  ];
}

const gradientRows = () => [
  colorCtl('From', pathOf('gradient.from')),
  colorCtl('To', pathOf('gradient.to')),
  slider('Angle', 'gradient.angle', { min: 0, max: 360, step: 5, fmt: (angle) => `${angle}°` }),
];

export function backgroundPanel() {
  const type = getPath(pathOf('type'));
  const opacity = { min: 0.3, max: 1, step: 0.05, fmt: percent };
  return panel(
    'Background',
    selCtl('Type', pathOf('type'), TYPES, applyAndRedraw),
    type === 'image' && imageRows(),
    type === 'gradient' && gradientRows(),
    type !== 'none' && slider('Surface opacity (glass)', 'panelOpacity', opacity),
    swCtl(
      'Instance icon as banner',
      pathOf('instanceBanner'),
      null,
      'Shows the instance icon blurred behind the instance header.',
    ),
  );
}
