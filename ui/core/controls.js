// The parts that settings pages are made of. They take English texts and translate them.
import { el, fill, fillSelect, keepingFocus } from './dom.js';
import { t } from './i18n.js';
import { getPath, setCfg } from './settings.js';
import { asList } from './values.js';

/** A titled group of rows. The settings search knows it by its English title. */
export const panel = (title, ...rows) =>
  el('div', { className: 'panel', dataset: { k: title } }, el('h3', {}, t(title)), rows);

/** A row with a label, perhaps a hint below that, and a control at its end. */
export const ctl = (label, control, hint) =>
  el(
    'div',
    { className: 'ctl' },
    el('div', { className: 'l' }, el('span', {}, t(label)), hint && el('small', {}, t(hint))),
    control,
  );

/** Translates the labels of `[value, label]` pairs, and makes texts of the values. */
export const translatedOptions = (options) =>
  options.map(([value, label]) => [String(value), t(label)]);

const store = (path, value, after) => {
  setCfg(path, value);
  after?.(value);
};

/** A select over `[value, label]` pairs whose labels are shown as they are. */
export function settingSelect(label, path, options, after, parse = String) {
  const select = el('select', { ariaLabel: t(label) });
  select.onchange = () => store(path, parse(select.value), after);
  return fillSelect(select, options, String(getPath(path)));
}

/** A row whose select stores its value, as text, at `path` and then hands it to `after`. */
export const selCtl = (label, path, options, after, hint) =>
  ctl(label, settingSelect(label, path, translatedOptions(options), after), hint);

/** Draws a check box as a switch. */
export const switchEl = (checkBox, title = '') =>
  el('label', { className: 'switch', title }, checkBox, el('span', { className: 'slider' }));

/** A row whose switch stores true or false. */
export function swCtl(label, path, after, hint) {
  const box = el('input', { type: 'checkbox', checked: !!getPath(path), ariaLabel: t(label) });
  box.onchange = () => store(path, box.checked, after);
  return ctl(label, switchEl(box), hint);
}

/** A row whose slider stores a number: while it moves or, unless `live`, when it is released. */
export function rangeCtl(label, path, { min, max, step = 1, fmt = String, live = true }, after) {
  const range = { type: 'range', min, max, step, value: getPath(path) };
  const slider = el('input', { ...range, ariaLabel: t(label) });
  const shown = el('span', {}, fmt(slider.valueAsNumber));
  slider.oninput = () => fill(shown, fmt(slider.valueAsNumber));
  slider.addEventListener(live ? 'input' : 'change', () =>
    store(path, slider.valueAsNumber, after),
  );
  return ctl(label, el('div', { className: 'range' }, slider, shown));
}

/** Check boxes for the members of a stored list, which is kept in the order of `options`. */
export function checkGroup(path, options, after) {
  const stored = () => asList(getPath(path));
  const checkBox = ([value, label]) => {
    const box = el('input', { type: 'checkbox', checked: stored().includes(value) });
    const isMember = (other) => (other === value ? box.checked : stored().includes(other));
    box.onchange = () => store(path, options.map(([other]) => other).filter(isMember), after);
    return el('label', { className: 'check' }, box, t(label));
  };
  return el('div', { className: 'check-group' }, options.map(checkBox));
}

export const actionButton = (label, onclick, className = 'm-btn') =>
  el('button', { className, onclick: () => onclick() }, t(label));

export const actionRow = (...buttons) => el('div', { className: 'actions' }, buttons);

/** `fill` for a page that a change of its own redraws: the keyboard keeps its place. */
export const refill = (box, ...children) => keepingFocus(box, () => fill(box, children));
