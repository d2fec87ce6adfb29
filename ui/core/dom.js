export const $ = (selector, root = document) => root.querySelector(selector);
export const $$ = (selector, root = document) => [...root.querySelectorAll(selector)];

const present = (children) =>
  children.flat(Infinity).filter((child) => child != null && child !== false);

/**
 * Makes an element. `props` are assigned as properties, `dataset` key by key. Children may be
 * elements, texts or lists of them; null, undefined and false are left out.
 *
 * Nothing is translated here, so names, files and log lines always show as they are. The page's
 * own texts go through `t` first: `el('button', { title: t('Open') }, world.name)`.
 */
export function el(tag, { dataset, ...props } = {}, ...children) {
  const element = Object.assign(document.createElement(tag), props);
  Object.assign(element.dataset, dataset);
  element.append(...present(children));
  return element;
}

/** Replaces the children of `box`, by the rules of `el`. */
export function fill(box, ...children) {
  box.replaceChildren(...present(children));
}

/** Joins the class names that are not falsy: `classes('item', disabled && 'off')`. */
export const classes = (...names) => names.filter(Boolean).join(' ');

/** Refills a select from `[value, label]` pairs, choosing `selected` if listed, else the first. */
export function fillSelect(select, options, selected) {
  fill(
    select,
    options.map(([value, label]) => el('option', { value }, label)),
  );
  if (options.some(([value]) => value === selected)) select.value = selected;
  return select;
}

/** Gives the class `active` to exactly those elements that `isActive` accepts. */
export function markActive(elements, isActive) {
  for (const element of elements) element.classList.toggle('active', isActive(element));
}

/** A click handler for a control inside a clickable card or row, which must not see the click. */
export const ownClick = (action) => (event) => {
  event.stopPropagation();
  action(event);
};

function clickByKey(event) {
  if (event.target !== event.currentTarget || !['Enter', ' '].includes(event.key)) return;
  event.preventDefault();
  event.target.click();
}

/** Lets the keyboard reach and press an element that has an `onclick` but is no button. */
export function pressable(element) {
  element.tabIndex = 0;
  element.addEventListener('keydown', clickByKey);
  return element;
}

/** Runs `redraw`, which replaces controls in `box`: the keyboard keeps its place among them. */
export function keepingFocus(box, redraw) {
  const controls = () => $$('button, input, select, [tabindex]', box);
  const focused = document.activeElement;
  const place = box.contains(focused) ? controls().indexOf(focused) : -1;
  redraw();
  if (place >= 0)
    (focused.isConnected ? focused : controls()[place])?.focus({ preventScroll: true });
}

export const noteEl = (text) => el('p', { className: 'note' }, text);
export const chipEl = (text) => el('span', { className: 'chip' }, text);
export const tagEl = (text) => el('span', { className: 'tag' }, text);

/** A project's picture, or an empty box where it has none. */
export const icon = (url) =>
  url
    ? el('img', { className: 'icon', loading: 'lazy', alt: '', src: url })
    : el('div', { className: 'icon' });

/** Calls `dismiss` on Escape, and on a mouse press outside the elements that `inside` selects. */
export function dismissOnOutsidePress(inside, dismiss) {
  document.addEventListener('mousedown', (event) => {
    if (!event.target.closest?.(inside)) dismiss();
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') dismiss();
  });
}
