import { actionButton, actionRow, panel } from '../../core/controls.js';
import { el, markActive } from '../../core/dom.js';
import { getPath } from '../../core/settings.js';
import { activeTheme } from '../../core/themes.js';
import { changeLook, colorCtl } from './look.js';

const SWATCHES = '#8b5cf6 #3b82f6 #06b6d4 #22c55e #eab308 #f97316 #ef4444 #ec4899'.split(' ');

const swatch = (accent) =>
  el('button', {
    className: 'sw',
    title: accent,
    style: `background:${accent}`,
    onclick: () => changeLook({ accent }),
  });

export function accentPanel() {
  const swatches = SWATCHES.map(swatch);
  const markChosen = () =>
    markActive(swatches, ({ title }) => title === getPath('appearance.accent'));
  const custom = colorCtl('Custom color', 'appearance.accent', activeTheme().colors.accent);
  custom.addEventListener('input', markChosen);
  markChosen();
  return panel(
    'Accent color',
    actionRow(swatches),
    custom,
    actionRow(actionButton('Use theme color', () => changeLook({ accent: null }))),
  );
}
