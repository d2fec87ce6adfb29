import { invoke } from './bridge.js';
import { S } from './settings.js';

function builtIn(id, name, base, colorList) {
  const [bg, panel, card, line, text, dim, accent, danger] = colorList.split(' ');
  const colors = { bg, panel, card, line, text, dim, accent, danger };
  return { id, name, base, radius: 12, density: 'comfortable', font: 'system', colors };
}

// prettier-ignore
export const BUILTIN_THEMES = [
  builtIn('orvel-violet', 'Orvel Violet', 'dark',  '#0d0b14 #15121f #1b1729 #2a2540 #e8e6f2 #8c88a6 #8b5cf6 #ef4444'),
  builtIn('midnight',     'Midnight',     'dark',  '#0a0f1e #0f1830 #15203f #243157 #e4eaff #8793b8 #3b82f6 #ef4444'),
  builtIn('amoled',       'AMOLED Black', 'dark',  '#000000 #050505 #0d0d0d #1f1f1f #f2f2f2 #8a8a8a #8b5cf6 #ef4444'),
  builtIn('light',        'Light',        'light', '#f3f2f8 #ffffff #ebe9f4 #d5d1e6 #1c1a29 #66637f #7c3aed #dc2626'),
];

/** Stands for the violet or the light theme, as the desktop prefers. */
export const SYSTEM_THEME = { id: 'system', name: 'System' };

export const THEMES = { custom: [] };

const allThemes = () => [...BUILTIN_THEMES, ...THEMES.custom];
const findTheme = (id) => allThemes().find((theme) => theme.id === id);

export async function loadThemes() {
  THEMES.custom = await invoke('list_themes').catch(() => []);
}

export const darkPreference = matchMedia('(prefers-color-scheme: dark)');

export const followsSystem = () =>
  S.data.appearance.followSystem === true || S.data.appearance.theme === SYSTEM_THEME.id;

export function activeTheme() {
  if (followsSystem()) return findTheme(darkPreference.matches ? 'orvel-violet' : 'light');
  return findTheme(S.data.appearance.theme) ?? BUILTIN_THEMES[0];
}

const slugify = (name) =>
  name
    .toLowerCase()
    .normalize('NFKD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-|-$/g, '')
    .slice(0, 36) || 'theme';

/** An id for a new theme of that name. */
export function uniqueThemeId(name) {
  const base = slugify(name);
  let id = base;
  for (let n = 2; id === SYSTEM_THEME.id || findTheme(id); n++) id = `${base}-${n}`;
  return id;
}
