import { applyAppearance } from '../../core/appearance.js';
import { panel, rangeCtl, selCtl, swCtl } from '../../core/controls.js';
import { t } from '../../core/i18n.js';
import { getPath } from '../../core/settings.js';
import { DENSITIES, FONTS, applyAndRedraw, fieldCtl, percent, pixels } from './look.js';

const BUTTON_STYLES = [
  ['3d', '3D'],
  ['flat', 'Flat'],
];

// Zooming while the slider is dragged would move it away from under the pointer.
const UI_SCALE = { min: 0.8, max: 1.5, step: 0.05, fmt: percent, live: false };

const slider = (label, key, range) => rangeCtl(label, `appearance.${key}`, range, applyAppearance);

function fontNameRow() {
  const path = 'appearance.customFont';
  const props = { value: getPath(path) ?? '', placeholder: t('Font name'), spellcheck: false };
  return fieldCtl('Font name', path, props, 'An installed font');
}

export const fineTuningPanel = () =>
  panel(
    'Fine tuning',
    slider('Corner radius', 'radius', { min: 0, max: 28, fmt: pixels }),
    selCtl('Density', 'appearance.density', DENSITIES, applyAppearance),
    selCtl('Font', 'appearance.fontFamily', [...FONTS, ['custom', 'Custom…']], applyAndRedraw),
    getPath('appearance.fontFamily') === 'custom' && fontNameRow(),
    slider('Font size', 'fontSize', { min: 11, max: 22, fmt: pixels }),
    slider('UI scale', 'uiScale', UI_SCALE),
    swCtl('Animations', 'appearance.animations', applyAppearance),
    selCtl('Buttons', 'appearance.buttonStyle', BUTTON_STYLES, applyAppearance),
  );
