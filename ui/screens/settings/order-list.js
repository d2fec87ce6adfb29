import { switchEl } from '../../core/controls.js';
import { $, classes, el, fill } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { iconButton, svg } from '../../core/icons.js';
import { getPath, setCfg, setPath } from '../../core/settings.js';
import { normalizeList } from '../../core/values.js';

const ICON_UP = 'M6 15l6-6 6 6';
const ICON_DOWN = 'M6 9l6 6 6-6';

/** Reorders and hides the `{ id, visible }` entries at `path`. A `locked` id cannot be hidden. */
export function orderList(path, ids, labelOf, { locked = [], after }) {
  const box = el('div', { className: 'order-list' });
  const list = normalizeList(getPath(path), ids);
  for (const entry of list) entry.visible ||= locked.includes(entry.id);
  // Readers of the path see the list as it is drawn; it is saved with the next change.
  setPath(path, list);

  /** The keyboard stays on the entry's control or, at an end of the list, on its other arrow. */
  function commit(entry, control) {
    setCfg(path, list);
    fill(box, list.map(row));
    const moved = box.children[list.indexOf(entry)];
    ($(`${control}:enabled`, moved) ?? $('button:enabled', moved)).focus({ preventScroll: true });
    after();
  }

  function moveButton(from, to, icon, title, className) {
    const move = () => {
      [list[from], list[to]] = [list[to], list[from]];
      commit(list[to], `.${className}`);
    };
    return Object.assign(iconButton(svg(icon), title, move, className), { disabled: !list[to] });
  }

  function row(entry, index) {
    const label = t(labelOf(entry.id));
    const disabled = locked.includes(entry.id);
    const check = el('input', {
      type: 'checkbox',
      checked: entry.visible,
      disabled,
      ariaLabel: label,
    });
    check.onchange = () => {
      entry.visible = check.checked;
      commit(entry, 'input');
    };
    return el(
      'div',
      { className: classes('orow', !entry.visible && 'off') },
      el('span', { className: 'grow' }, label),
      moveButton(index, index - 1, ICON_UP, t('Move up'), 'up'),
      moveButton(index, index + 1, ICON_DOWN, t('Move down'), 'down'),
      switchEl(check, disabled ? t('This entry always stays visible') : ''),
    );
  }

  fill(box, list.map(row));
  return box;
}
