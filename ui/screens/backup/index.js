// The Backup settings page: all settings in one file, and the way back to the default look.
import { bgCache } from '../../core/appearance.js';
import { invoke } from '../../core/bridge.js';
import { actionButton, actionRow, panel } from '../../core/controls.js';
import { DEFAULT_SETTINGS } from '../../core/default-settings.js';
import { confirmDialog, pickPath, pickSavePath } from '../../core/dialogs.js';
import { fill, noteEl } from '../../core/dom.js';
import { sanitizeFavorites } from '../../core/favorites.js';
import { hooks } from '../../core/hooks.js';
import { setLanguage, t } from '../../core/i18n.js';
import { rerenderAll } from '../../core/rerender.js';
import { S, flushSettings, refuseReadOnly, saveSettingsSoon, setCfg } from '../../core/settings.js';
import { setStatus, showError } from '../../core/status.js';
import { loadThemes } from '../../core/themes.js';
import { clone } from '../../core/values.js';
import { pruneBackgrounds } from '../appearance/background.js';
import { applyAndRedraw } from '../appearance/look.js';
import { scheduleUpdateChecks } from '../home/update-schedule.js';

const filters = () => [{ name: t('Orvel backup'), extensions: ['json'] }];

async function exportBackup() {
  await flushSettings();
  const today = new Date().toISOString().slice(0, 10);
  const path = await pickSavePath({
    defaultPath: `orvel-backup-${today}.json`,
    filters: filters(),
  });
  if (!path) return;
  await invoke('export_backup', { settings: S.data, path }).then(
    () => setStatus(t('Backup saved')),
    showError,
  );
}

/** Does for a restored document what the start-up does for the stored one. */
async function adopt(settings) {
  S.data = settings;
  sanitizeFavorites();
  saveSettingsSoon();
  scheduleUpdateChecks();
  Object.assign(bgCache, { name: null, url: null });
  await loadThemes();
  setLanguage(settings.language);
  rerenderAll();
}

async function importBackup() {
  if (refuseReadOnly()) return;
  const path = await pickPath({ filters: filters() });
  const text = t('All current settings are replaced by the ones in the backup.');
  if (!path || !(await confirmDialog(t('Import backup?'), text, t('Import')))) return;
  // A save that was still waiting would land on top of the restored settings.
  await flushSettings();
  const restored = await invoke('import_backup', { path }).catch(showError);
  if (!restored) return;
  await adopt(restored.settings);
  setStatus(t('Backup imported ({0} themes)', [restored.themes]));
}

async function resetAppearance() {
  const text = t('Theme, colors, background and fine tuning go back to the defaults.');
  if (!(await confirmDialog(t('Reset appearance?'), text, t('Reset')))) return;
  // Whole, so that no key of an older look stays behind.
  setCfg('appearance', clone(DEFAULT_SETTINGS.appearance));
  applyAndRedraw();
  await pruneBackgrounds();
}

const buildBackup = (box) =>
  fill(
    box,
    panel(
      'Backup',
      noteEl(
        t(
          'One file with all settings, your own themes and the background image. Playtime statistics, instances and accounts are not part of it.',
        ),
      ),
      actionRow(
        actionButton('Export…', exportBackup, 'primary'),
        actionButton('Import…', importBackup, 'outlined'),
      ),
    ),
    panel(
      'Reset',
      noteEl(t('Sets the look back to the defaults. Library, groups and instance settings stay.')),
      actionRow(actionButton('Reset appearance', resetAppearance, 'primary danger')),
    ),
  );

export function init() {
  hooks.settingsPage('backup').add(buildBackup);
}
