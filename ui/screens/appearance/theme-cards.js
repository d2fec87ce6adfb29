import { isHex } from '../../core/colors.js';
import { actionButton, actionRow, panel } from '../../core/controls.js';
import { classes, el, ownClick, pressable } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { getPath } from '../../core/settings.js';
import { BUILTIN_THEMES, SYSTEM_THEME, THEMES, followsSystem } from '../../core/themes.js';
import { deleteThemeFile, exportThemeFile, importThemeFile, selectTheme } from './theme-actions.js';
import { openThemeEditor } from './theme-editor.js';

/** Half of the dark theme and half of the light one. */
const SYSTEM_STRIP = ['#0d0b14', '#15121f', '#f3f2f8', '#ffffff'];

function colorStrip({ colors }) {
  const strip = colors ? [colors.bg, colors.panel, colors.card, colors.accent] : SYSTEM_STRIP;
  const block = (color) => el('span', { style: `background:${color}` });
  return el('div', { className: 'tc-sw' }, strip.filter(isHex).map(block));
}

function themeCard(theme, name, actions) {
  const selected = followsSystem() ? SYSTEM_THEME.id : getPath('appearance.theme');
  const className = classes('theme-card', theme.id === selected && 'active');
  const props = { className, role: 'button', onclick: () => selectTheme(theme.id) };
  return pressable(el('div', props, colorStrip(theme), el('b', { title: name }, name), actions));
}

function customCard(theme) {
  const link = (label, action) =>
    el('button', { className: 'link', onclick: ownClick(() => action(theme)) }, label);
  const actions = [
    link(t('Edit'), openThemeEditor),
    link(t('Export'), exportThemeFile),
    link(t('Delete'), deleteThemeFile),
  ];
  return themeCard(theme, theme.name, el('div', { className: 'tc-actions' }, actions));
}

export const themePanel = () =>
  panel(
    'Theme',
    el(
      'div',
      { className: 'theme-cards five' },
      [...BUILTIN_THEMES, SYSTEM_THEME].map((theme) => themeCard(theme, t(theme.name))),
      THEMES.custom.map(customCard),
    ),
    actionRow(
      actionButton('New theme', () => openThemeEditor(null), 'primary'),
      actionButton('Import theme…', importThemeFile, 'outlined'),
    ),
  );
