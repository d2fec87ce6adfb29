// What the panels of the Appearance page have in common.
import { applyAppearance } from '../../core/appearance.js';
import { expandHex } from '../../core/colors.js';
import { ctl } from '../../core/controls.js';
import { el } from '../../core/dom.js';
import { Hook } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { getPath, setCfg } from '../../core/settings.js';

export const DENSITIES = [
  ['compact', 'Compact'],
  ['comfortable', 'Comfortable'],
  ['spacious', 'Spacious'],
];

export const FONTS = [
  ['system', 'System'],
  ['sans', 'Sans-serif'],
  ['serif', 'Serif'],
  ['mono', 'Monospace'],
  ['rounded', 'Rounded'],
];

export const pixels = (value) => `${value} px`;
export const percent = (factor) => `${Math.round(factor * 100)} %`;

/** The page's controls no longer show the settings. */
export const lookChanged = new Hook();

export function applyAndRedraw() {
  applyAppearance();
  lookChanged.run();
}

/** Sets several keys below `appearance` at once. */
export function changeLook(values) {
  for (const [key, value] of Object.entries(values)) setCfg(`appearance.${key}`, value);
  applyAndRedraw();
}

/** A row whose field applies every input. Nothing is redrawn, which would close a colour picker. */
export function fieldCtl(label, path, props, hint) {
  const field = el('input', { ...props, ariaLabel: t(label) });
  field.oninput = () => {
    setCfg(path, field.value);
    applyAppearance();
  };
  return ctl(label, field, hint);
}

export const colorCtl = (label, path, fallback = '#000') =>
  fieldCtl(label, path, { type: 'color', value: expandHex(getPath(path) || fallback) });
