const matches = (pattern) => (value) => typeof value === 'string' && pattern.test(value);

export const isLongHex = matches(/^#[0-9a-f]{6}$/i);

/** "#rgb" or "#rrggbb". No other stored text may enter a style as a colour. */
export const isHex = matches(/^#([0-9a-f]{3}){1,2}$/i);

export const expandHex = (color) =>
  isHex(color) && !isLongHex(color) ? color.replace(/\w/g, '$&$&') : color;

const channels = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16) / 255);

/** "#rrggbb" to [hue in degrees, saturation in percent, lightness in percent]. */
function hexToHsl(hex) {
  const [r, g, b] = channels(hex);
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const lightness = (max + min) / 2;
  const spread = max - min;
  if (spread === 0) return [0, 0, lightness * 100];
  const saturation = spread / (lightness > 0.5 ? 2 - max - min : max + min);
  let sector = (r - g) / spread + 4;
  if (max === r) sector = (g - b) / spread + (g < b ? 6 : 0);
  else if (max === g) sector = (b - r) / spread + 2;
  return [sector * 60, saturation * 100, lightness * 100];
}

function hslToHex(hue, saturation, lightness) {
  const l = lightness / 100;
  const a = (saturation / 100) * Math.min(l, 1 - l);
  const channel = (n) => {
    const k = (n + hue / 30) % 12;
    const value = Math.round(255 * (l - a * Math.max(-1, Math.min(k - 3, 9 - k, 1))));
    return value.toString(16).padStart(2, '0');
  };
  return `#${channel(0)}${channel(8)}${channel(4)}`;
}

export const ACCENT_PROPERTIES = ['--accent', '--accent2', '--accent-dark', '--on-accent'];

/** The custom properties of an accent colour; none for anything that is no colour. */
export function accentVars(hex) {
  if (!isHex(hex)) return {};
  const accent = expandHex(hex);
  const [hue, saturation, lightness] = hexToHsl(accent);
  const [r, g, b] = channels(accent);
  return {
    '--accent': accent,
    '--accent2': hslToHex(hue, saturation, Math.min(lightness + 12, 85)),
    '--accent-dark': hslToHex(hue, saturation, Math.max(lightness - 18, 8)),
    '--on-accent': 0.299 * r + 0.587 * g + 0.114 * b > 0.6 ? '#000' : '#fff',
  };
}

/** The same as an inline style. */
export const accentStyle = (hex) =>
  Object.entries(accentVars(hex))
    .map(([name, value]) => `${name}:${value}`)
    .join(';');
