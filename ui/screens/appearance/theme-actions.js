import { invoke } from '../../core/bridge.js';
import { confirmDialog, pickPath, pickSavePath } from '../../core/dialogs.js';
import { t } from '../../core/i18n.js';
import { getPath } from '../../core/settings.js';
import { setStatus, showError } from '../../core/status.js';
import { BUILTIN_THEMES, SYSTEM_THEME, THEMES, loadThemes } from '../../core/themes.js';
import { applyAndRedraw, changeLook } from './look.js';

const themeFile = (theme) => ({ format: 'orvel-theme', version: 1, ...theme });
const filters = () => [{ name: t('Orvel theme'), extensions: ['json'] }];

/** A theme's radius, density and font, by the names of the appearance settings. */
export const metricsOf = ({ radius, density, font }) => ({ radius, density, fontFamily: font });

/** The user's own themes bring their metrics along; a built-in one only changes the colours. */
export function selectTheme(id) {
  const custom = THEMES.custom.find((theme) => theme.id === id);
  changeLook({ theme: id, followSystem: id === SYSTEM_THEME.id, ...(custom && metricsOf(custom)) });
}

/** Gives the id under which the theme was stored, or null when it was refused. */
export async function saveTheme(theme) {
  const saved = await invoke('save_theme', { theme: themeFile(theme) }).catch(showError);
  if (!saved) return null;
  await loadThemes();
  setStatus(t('Theme "{0}" saved', [saved.name]));
  return saved.id;
}

export async function exportThemeFile(theme) {
  const path = await pickSavePath({ defaultPath: `${theme.id}.json`, filters: filters() });
  if (!path) return;
  await invoke('export_theme', { theme: themeFile(theme), path }).then(
    () => setStatus(t('Theme exported')),
    showError,
  );
}

export async function importThemeFile() {
  const path = await pickPath({ filters: filters() });
  const imported = path && (await invoke('import_theme', { path }).catch(showError));
  if (!imported) return;
  await loadThemes();
  setStatus(t('Theme "{0}" imported', [imported.name]));
  // The file may have replaced the current theme.
  applyAndRedraw();
}

export async function deleteThemeFile({ id, name }) {
  const title = t('Delete theme "{0}"?', [name]);
  if (!(await confirmDialog(title, t('The theme file is deleted.'), t('Delete'), 'delete'))) return;
  try {
    await invoke('delete_theme', { id });
  } catch (error) {
    return showError(error);
  }
  await loadThemes();
  changeLook(getPath('appearance.theme') === id ? { theme: BUILTIN_THEMES[0].id } : {});
}
