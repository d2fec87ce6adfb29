import { invoke, shell } from './bridge.js';
import { accentVars, expandHex, isHex, isLongHex } from './colors.js';
import { DEFAULT_SETTINGS } from './default-settings.js';
import { $ } from './dom.js';
import { S, getPath, setCfg } from './settings.js';
import { activeTheme, darkPreference, followsSystem } from './themes.js';
import { staleGuard } from './timing.js';
import { clamp, clone, isObject } from './values.js';

const FONT_STACKS = {
  system: '"Segoe UI", system-ui, sans-serif',
  sans: 'Inter, "Helvetica Neue", Arial, sans-serif',
  serif: 'Georgia, "Times New Roman", serif',
  mono: 'Consolas, "SF Mono", "DejaVu Sans Mono", monospace',
  rounded: 'Nunito, "Varela Round", "SF Pro Rounded", system-ui, sans-serif',
};

const DENSITY = { compact: 0.78, comfortable: 1, spacious: 1.25 };

const THEME_COLORS = ['bg', 'panel', 'card', 'line', 'text', 'dim', 'danger'];
const root = document.documentElement;

const lookUp = (table, key, fallback) => (Object.hasOwn(table, key) ? table[key] : fallback);
const accentOf = (theme, appearance) =>
  isLongHex(appearance.accent) ? appearance.accent : theme.colors.accent;

export function setVars(variables, element = root) {
  for (const [name, value] of Object.entries(variables)) element.style.setProperty(name, value);
}

/** Shows a theme's colours. The theme need not be saved or chosen. */
export function applyTheme(theme, appearance = S.data.appearance) {
  for (const name of THEME_COLORS) root.style.setProperty(`--${name}`, theme.colors[name]);
  setVars(accentVars(accentOf(theme, appearance)));
  root.style.colorScheme = root.dataset.base = theme.base === 'light' ? 'light' : 'dark';
  root.dataset.theme = theme.id;
}

function fontStack({ fontFamily, customFont }) {
  if (fontFamily !== 'custom') return lookUp(FONT_STACKS, fontFamily, FONT_STACKS.system);
  const name = String(customFont ?? '')
    .replace(/[^\p{L}\p{N} _-]/gu, '')
    .trim();
  return name ? `"${name}", ${FONT_STACKS.system}` : FONT_STACKS.system;
}

/** Shows the corner radius, the density and the font of some appearance settings. */
export function applyMetrics(appearance) {
  const radius = Number(appearance.radius);
  const fontSize = clamp(Number(appearance.fontSize) || 14, 11, 22);
  setVars({
    '--rs': (Number.isFinite(radius) ? clamp(radius, 0, 28) : 12) / 12,
    '--d': lookUp(DENSITY, appearance.density, 1),
    '--fs': `${fontSize}px`,
    '--fz': fontSize / 14,
    '--font': fontStack(appearance),
  });
}

/** The backend paints the game's menu from these two colours. */
function syncInGameColors(theme, appearance) {
  if (!isObject(S.data.inGame)) S.data.inGame = clone(DEFAULT_SETTINGS.inGame);
  const bg = expandHex(theme.colors.bg).toLowerCase();
  const accent = expandHex(accentOf(theme, appearance)).toLowerCase();
  const stored = S.data.inGame.colors;
  if (stored?.bg !== bg || stored?.accent !== accent) setCfg('inGame.colors', { bg, accent });
}

/** The image last asked for, and a promise of its data URL, or of null when it cannot be read. */
export const bgCache = { name: null, url: null };

async function imageBackground(name) {
  if (bgCache.name !== name)
    Object.assign(bgCache, { name, url: invoke('get_background', { name }).catch(() => null) });
  const url = await bgCache.url;
  return url ? `center / cover no-repeat url("${url}")` : '';
}

function gradientBackground(gradient) {
  const color = (value) => (isHex(value) ? value : '#000');
  const angle = Number(gradient?.angle) || 0;
  return `linear-gradient(${angle}deg, ${color(gradient?.from)}, ${color(gradient?.to)})`;
}

const beginBackground = staleGuard();

async function applyBackground() {
  const isStale = beginBackground();
  const { type, value, gradient, blur, panelOpacity } = getPath('appearance.background') ?? {};
  let background = '';
  if (type === 'gradient') background = gradientBackground(gradient);
  if (type === 'image' && value) background = await imageBackground(value);
  if (isStale()) return;

  const isBlurred = background && type === 'image' && Number(blur) > 0;
  const opacity = clamp(Number(panelOpacity) || 1, 0.2, 1);
  document.body.classList.toggle('has-bg', Boolean(background));
  Object.assign($('#bgfx').style, {
    background,
    filter: isBlurred ? `blur(${Number(blur)}px)` : '',
    // A blurred layer fades out at its edges, so these are pushed out of the window.
    transform: isBlurred ? 'scale(1.08)' : '',
  });
  setVars({
    '--surface-a': background ? `${Math.round(opacity * 100)}%` : '100%',
    '--glass': background ? '10px' : '0px',
  });
}

async function applyZoom() {
  const scale = clamp(Number(S.data.appearance.uiScale) || 1, 0.7, 1.6);
  try {
    await shell.setZoom(scale);
    root.style.zoom = '';
  } catch {
    root.style.zoom = scale === 1 ? '' : scale;
  }
}

/** Makes the page look as the appearance settings say. */
export function applyAppearance() {
  const { appearance } = S.data;
  const theme = activeTheme();
  applyTheme(theme, appearance);
  applyMetrics(appearance);
  syncInGameColors(theme, appearance);
  document.body.classList.toggle('flat', appearance.buttonStyle === 'flat');
  document.body.classList.toggle('no-anim', appearance.animations === false);
  applyBackground();
  applyZoom();
}

export function initAppearance() {
  darkPreference.addEventListener('change', () => {
    if (followsSystem()) applyAppearance();
  });
}
