// The dialog that edits a theme. While it is open, the whole window wears the draft.
import { applyAppearance, applyMetrics, applyTheme } from '../../core/appearance.js';
import { expandHex } from '../../core/colors.js';
import { translatedOptions } from '../../core/controls.js';
import { $, el, fill, fillSelect } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { S } from '../../core/settings.js';
import { activeTheme, uniqueThemeId } from '../../core/themes.js';
import { DENSITIES, FONTS } from './look.js';
import { metricsOf, saveTheme, selectTheme } from './theme-actions.js';

const COLOR_FIELDS = Object.entries({
  bg: 'Background',
  panel: 'Panel',
  card: 'Card',
  line: 'Border',
  text: 'Text',
  dim: 'Muted text',
  accent: 'Accent',
  danger: 'Danger',
});

const dialog = $('#themeDialog');

/** The id of the theme in the editor; null for a new one. */
let editedId = null;

function themeFromEditor() {
  const name = $('#teName').value.trim() || t('My theme');
  return {
    id: editedId ?? uniqueThemeId(name),
    name,
    base: $('#teBase').value,
    colors: Object.fromEntries(COLOR_FIELDS.map(([key]) => [key, $(`#te_${key}`).value])),
    radius: $('#teRadius').valueAsNumber,
    density: $('#teDensity').value,
    font: $('#teFont').value,
  };
}

function previewEditor() {
  const draft = themeFromEditor();
  const appearance = { ...S.data.appearance, ...metricsOf(draft), accent: null };
  applyTheme(draft, appearance);
  applyMetrics(appearance);
}

/** Edits one of the user's themes or, for null, a new one that starts as the current theme. */
export function openThemeEditor(theme) {
  const { base, colors, radius, density, font } = theme ?? activeTheme();
  const colorField = ([key, label]) =>
    el(
      'label',
      { className: 'c' },
      t(label),
      el('input', { id: `te_${key}`, type: 'color', value: expandHex(colors[key]) }),
    );
  editedId = theme?.id ?? null;
  $('#teName').value = theme?.name ?? t('My theme');
  $('#teBase').value = base;
  $('#teRadius').value = radius;
  fillSelect($('#teDensity'), translatedOptions(DENSITIES), density);
  fillSelect($('#teFont'), translatedOptions(FONTS), font);
  fill($('#teColors'), COLOR_FIELDS.map(colorField));
  previewEditor();
  dialog.showModal();
}

async function onSave(event) {
  event.preventDefault();
  // A second click would store a new theme once more, under the next free id.
  $('#teSave').disabled = true;
  const id = await saveTheme(themeFromEditor());
  $('#teSave').disabled = false;
  if (!id) return;
  // Closing first returns the keyboard to the button that the redraw is about to replace.
  dialog.close();
  selectTheme(id);
}

export function initThemeEditor() {
  Object.assign(dialog, { oninput: previewEditor, onsubmit: onSave, onclose: applyAppearance });
}
