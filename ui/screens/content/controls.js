// The controls that the lists of both instance pages have in common.
import { switchEl } from '../../core/controls.js';
import { el } from '../../core/dom.js';
import { t } from '../../core/i18n.js';

/** `toggle(enabled)` replaces the row. If it fails, the row stays and the switch springs back. */
export function enableSwitch(item, toggle) {
  const title = item.enabled ? t('Disable') : t('Enable');
  const input = el('input', { type: 'checkbox', checked: item.enabled, ariaLabel: title });
  input.onchange = async () => {
    // The file is about to get another name, so a second click would miss it. Disabling the switch
    // would cost it the keyboard's focus.
    input.onclick = () => false;
    await toggle(input.checked);
    Object.assign(input, { onclick: null, checked: item.enabled });
  };
  return switchEl(input, title);
}

export function updateButton(update, className, action) {
  const title = t('Update to {0}', [update.version_number]);
  const button = el('button', { className, title }, t('Update'));
  button.onclick = async () => {
    button.disabled = true;
    await action();
    button.disabled = false;
  };
  return button;
}

export function paintUpdateAll(button, count) {
  button.hidden = count === 0;
  button.textContent = t('Update all ({0})', [count]);
}
