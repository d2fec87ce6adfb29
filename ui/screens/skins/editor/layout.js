// Where the faces of a cape lie in its texture.
import { t } from '../../../core/i18n.js';
import { svgEl } from '../../../core/icons.js';
import { CAPE_OUTSIDE } from '../figure.js';

export const WIDTH = 64;
export const HEIGHT = 32;

/** The parts that the game uses: the two sides, and the four edges between them. */
const CAPE_RECTS = [
  { ...CAPE_OUTSIDE, label: 'Outside (seen from behind)', color: '#8b5cf6' },
  { x: 12, y: 1, width: 10, height: 16, label: 'Inside', color: '#06b6d4' },
  { x: 0, y: 1, width: 1, height: 16 },
  { x: 11, y: 1, width: 1, height: 16 },
  { x: 1, y: 0, width: 10, height: 1 },
  { x: 11, y: 0, width: 10, height: 1 },
];

export const inCapeMask = (x, y) =>
  CAPE_RECTS.some((r) => x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);

const rectPath = ({ x, y, width, height }) => `M${x} ${y}h${width}v${height}h${-width}z`;

const lines = (count, line) => Array.from({ length: count - 1 }, (_, i) => line(i + 1)).join('');

const outline = ({ x, y, width, height, color = 'currentColor' }) =>
  svgEl('rect', { class: 'ce-outline', x, y, width, height, stroke: color });

/** A remark in brackets goes on a second line, or it would run into the next caption. */
function caption({ x, y, height, label, color }) {
  const rows = t(label)
    .split(/(?=\()/)
    .map((text, row) => svgEl('tspan', { x: x + 0.5, dy: row * 1.7 }, text));
  return svgEl(
    'text',
    { class: 'ce-label', x: x + 0.5, y: y + height + 1.8, fill: color },
    ...rows,
  );
}

/** The overlay that veils what the game does not use, names the rest and holds the pixel grid. */
export function ceGuideSvg() {
  const whole = { x: 0, y: 0, width: WIDTH, height: HEIGHT };
  const veil = [whole, ...CAPE_RECTS].map(rectPath).join('');
  const grid = lines(WIDTH, (x) => `M${x} 0V${HEIGHT}`) + lines(HEIGHT, (y) => `M0 ${y}H${WIDTH}`);
  return svgEl(
    'svg',
    { class: 'ce-guide', viewBox: `0 0 ${WIDTH} ${HEIGHT}` },
    svgEl('path', { class: 'ce-shade', 'fill-rule': 'evenodd', d: veil }),
    ...CAPE_RECTS.map(outline),
    ...CAPE_RECTS.filter(({ label }) => label).map(caption),
    svgEl('path', { class: 'ce-grid', d: grid }),
  );
}
