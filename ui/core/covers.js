import { el } from './dom.js';
import { initial } from './format.js';
import { icons } from './instances.js';

/** An inline style with a gradient that is always the same for the same text. */
export function coverStyle(text) {
  const hue = 250 + [...text].reduce((hash, letter) => (hash * 31 + letter.charCodeAt(0)) % 60, 0);
  return `background:linear-gradient(135deg, hsl(${hue} 55% 34%), hsl(${hue + 35} 60% 16%))`;
}

/** An inline style with the instance's icon, or else its gradient. */
const coverCss = (id) =>
  icons.has(id)
    ? `background:#000 center / cover no-repeat url("${icons.get(id)}")`
    : coverStyle(id);

/** Shows an instance's icon on `box`, or else its gradient and first letter. */
export function paintCover(box, { id, name }) {
  box.style.cssText = coverCss(id);
  box.textContent = icons.has(id) ? '' : initial(name);
  return box;
}

/** A new box painted like that. */
export const coverEl = (instance, className = 'ico') =>
  paintCover(el('div', { className }), instance);
