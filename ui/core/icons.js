import { el, ownClick } from './dom.js';

const SVG_NAMESPACE = 'http://www.w3.org/2000/svg';

// Line drawings on a 24 x 24 grid. Symbols that fonts often lack are drawn rather than typed.
export const ICON_TRASH = 'M3 6h18M8 6V4h8v2M6 6l1 14h10l1-14M10 11v5M14 11v5';
export const ICON_COPY = 'M9 9h11v11H9zM5 15H4V4h11v1';
export const ICON_PENCIL = 'M4 20l1-5L16 4l4 4L9 19zM14 6l4 4';

/** An element of the SVG namespace with the given attributes. */
export function svgEl(tag, attributes = {}, ...children) {
  const element = document.createElementNS(SVG_NAMESPACE, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  element.append(...children);
  return element;
}

/** A line icon in the colour of the text around it. */
export const svg = (d) =>
  svgEl('svg', { class: 'line-icon', viewBox: '0 0 24 24' }, svgEl('path', { d }));

/** A small square button showing an icon or a symbol. Its click stays with it. */
export const iconButton = (content, title, action, className = '') =>
  el(
    'button',
    { type: 'button', className: `m-icon-btn ${className}`, title, onclick: ownClick(action) },
    content,
  );
