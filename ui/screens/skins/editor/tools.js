// The editor's tools: what is chosen, the column that chooses it, and what the pointer does with it.
import { $, $$, el, fill, fillSelect, markActive } from '../../../core/dom.js';
import { t } from '../../../core/i18n.js';
import { HEIGHT, WIDTH } from './layout.js';

const TOOLS = [
  { tool: 'pencil', label: 'Pencil', key: 'b' },
  { tool: 'eraser', label: 'Eraser', key: 'e' },
  { tool: 'fill', label: 'Fill', key: 'g' },
  { tool: 'picker', label: 'Pick color', key: 'i' },
];

const PALETTE = `
  #000000 #3f3f3f #7f7f7f #bfbfbf #ffffff #8b5cf6 #3b82f6 #06b6d4 #22c55e #84cc16 #eab308 #f97316
  #ef4444 #ec4899 #a855f7 #1e3a8a #14532d #7c2d12 #581c87 #831843 #fbbf24 #fde68a #fca5a5 #a7f3d0`
  .trim()
  .split(/\s+/);

const MAX_RECENT = 12;

/** The colours outlive the editor; the rest is reset by `resetTools`. */
const CE = { tool: 'pencil', size: 1, color: '#8b5cf6', recent: [] };

function selectTool(tool) {
  CE.tool = tool;
  markActive($$('#ceTools [data-tool]'), (button) => button.dataset.tool === tool);
}

export function selectToolByKey(pressed) {
  const found = TOOLS.find(({ key }) => key === pressed);
  if (found) selectTool(found.tool);
}

function setColor(color) {
  CE.color = $('#ceColor').value = color;
  if (CE.tool === 'eraser') selectTool('pencil');
}

function swatch(color) {
  const button = el('button', { className: 'ce-sw', title: color, onclick: () => setColor(color) });
  button.style.background = color;
  return button;
}

function rememberColor() {
  CE.recent = [...new Set([CE.color, ...CE.recent])].slice(0, MAX_RECENT);
  fill($('#ceRecent'), CE.recent.map(swatch));
}

const toolButton = ({ tool, label, key }) =>
  el(
    'button',
    {
      className: 'm-btn',
      title: `${t(label)} (${key.toUpperCase()})`,
      dataset: { tool, key },
      onclick: () => selectTool(tool),
    },
    t(label),
  );

function sizeSelect() {
  const onchange = ({ target }) => (CE.size = Number(target.value));
  const sizes = [1, 2, 3, 4].map((size) => [size, `${size} px`]);
  return fillSelect(el('select', { id: 'ceSize', title: t('Brush size'), onchange }), sizes);
}

function colorInput() {
  const oninput = ({ target }) => setColor(target.value);
  return el('input', { id: 'ceColor', type: 'color', value: CE.color, oninput });
}

/** Once they are in the page, `resetTools` must follow. */
export const toolControls = () => [
  TOOLS.map(toolButton),
  el('label', {}, t('Brush'), sizeSelect()),
  el('label', {}, t('Color'), colorInput()),
  el('div', { className: 'ce-palette' }, PALETTE.map(swatch)),
  el('div', { className: 'ce-palette', id: 'ceRecent' }),
];

export function resetTools() {
  CE.size = 1;
  selectTool('pencil');
  rememberColor();
}

function pixelUnder(canvas, { clientX, clientY }) {
  const { left, top, width, height } = canvas.getBoundingClientRect();
  const cell = (share, count) => Math.min(Math.max(Math.floor(share * count), 0), count - 1);
  return [cell((clientX - left) / width, WIDTH), cell((clientY - top) / height, HEIGHT)];
}

/** Lets the pointer work on `drawing` with the chosen tool, calling `changed` after each change. */
export function attachPointer(canvas, drawing, changed) {
  /** The previous pixel, while a stroke lasts. */
  let last = null;

  const strokeTo = (pixel) => {
    drawing.stroke(last ?? pixel, pixel, CE.size, CE.tool === 'eraser' ? null : CE.color);
    last = pixel;
    changed();
  };

  canvas.onpointerdown = (event) => {
    if (event.button !== 0) return;
    const pixel = pixelUnder(canvas, event);
    if (CE.tool === 'picker') return setColor(drawing.colorAt(pixel) ?? CE.color);
    drawing.beginStep();
    if (CE.tool === 'fill') {
      drawing.fill(pixel, CE.color);
      rememberColor();
      changed();
    } else {
      canvas.setPointerCapture(event.pointerId);
      strokeTo(pixel);
    }
  };
  canvas.onpointermove = (event) => {
    if (last) strokeTo(pixelUnder(canvas, event));
  };
  canvas.onpointerup = canvas.onpointercancel = () => {
    if (last && CE.tool === 'pencil') rememberColor();
    last = null;
  };
}
