// The Appearance settings page and its theme editor.
import { refill } from '../../core/controls.js';
import { $ } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { accentPanel } from './accent.js';
import { backgroundPanel } from './background.js';
import { fineTuningPanel } from './fine-tuning.js';
import { lookChanged } from './look.js';
import { initThemeEditor } from './theme-editor.js';
import { themePanel } from './theme-cards.js';

const buildAppearance = () =>
  refill($('#set-appearance'), themePanel(), accentPanel(), backgroundPanel(), fineTuningPanel());

export function init() {
  initThemeEditor();
  lookChanged.add(buildAppearance);
  hooks.settingsPage('appearance').add(buildAppearance);
}
