// The parts that settings pages are made of. They take English texts and translate them.
import { el, fillSelect } from './dom.js';
import { t } from './i18n.js';
import { getPath, setCfg } from './settings.js';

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

/** A row whose select stores its value, as text, at `path` and then hands it to `after`. */
export function selCtl(label, path, options, after, hint) {
  const select = el('select', { ariaLabel: t(label) });
  fillSelect(select, translatedOptions(options), String(getPath(path)));
  select.onchange = () => {
    setCfg(path, select.value);
    after?.(select.value);
  };
  return ctl(label, select, hint);
}
