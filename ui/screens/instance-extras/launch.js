// An instance's launch options. The backend reads them from the settings at every start.
import { $ } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { current } from '../../core/instance-page.js';
import { instMeta, peekMeta, saveSettingsSoon } from '../../core/settings.js';
import { setStatus, showError } from '../../core/status.js';
import { asList, isObject } from '../../core/values.js';

// The backend passes over what exceeds these (ui_settings/launch_options.cpp).
const MAX_VARIABLES = 64;
const MAX_KEY_BYTES = 64;
const MAX_VALUE_BYTES = 4000;
const MAX_COMMAND_BYTES = 2000;

const fits = (text, limit) =>
  new TextEncoder().encode(text).length <= limit && !text.includes('\0');

function parseVariable(line) {
  const [, key, value] = /^\s*([A-Za-z_]\w*)\s*=(.*)$/s.exec(line) ?? [];
  return key && fits(key, MAX_KEY_BYTES) && fits(value, MAX_VALUE_BYTES) ? { key, value } : null;
}

/** The variables that the game will get, and the number of other lines that are not blank. */
function parseEnvironment(text) {
  const lines = text.split('\n').filter((line) => line.trim());
  const env = lines.map(parseVariable).filter(Boolean).slice(0, MAX_VARIABLES);
  return { env, skipped: lines.length - env.length };
}

const pixels = (field) => Math.max(0, Math.round(Number(field.value)) || 0);

function fillLaunchOptions({ id }) {
  const launch = peekMeta(id).launch ?? {};
  const variables = asList(launch.env).filter(isObject);
  $('#lWin').checked = launch.overrideWindow;
  $('#lW').value = launch.width || '';
  $('#lH').value = launch.height || '';
  $('#lFull').checked = launch.fullscreen;
  $('#lEnv').value = variables.map(({ key, value }) => `${key}=${value}`).join('\n');
  $('#lPre').value = launch.pre ?? '';
  $('#lPost').value = launch.post ?? '';
}

function saveLaunchOptions() {
  const pre = $('#lPre').value.trim();
  const post = $('#lPost').value.trim();
  // The fields' own limit counts characters. Cutting a command to size could change what it does.
  if (!fits(pre, MAX_COMMAND_BYTES) || !fits(post, MAX_COMMAND_BYTES))
    return showError(t('The command is too long ({0} bytes at most)', [MAX_COMMAND_BYTES]));
  const { env, skipped } = parseEnvironment($('#lEnv').value);
  instMeta(current.id).launch = {
    overrideWindow: $('#lWin').checked,
    fullscreen: $('#lFull').checked,
    width: pixels($('#lW')),
    height: pixels($('#lH')),
    env,
    pre,
    post,
  };
  saveSettingsSoon();
  setStatus(
    skipped > 0
      ? t('Launch options saved. {0} invalid environment line(s) were ignored.', [skipped])
      : t('Launch options saved'),
  );
}

export function initLaunchOptions() {
  $('#lPre').maxLength = MAX_COMMAND_BYTES;
  $('#lPost').maxLength = MAX_COMMAND_BYTES;
  $('#lSave').onclick = saveLaunchOptions;
  hooks.optionsFilled.add(fillLaunchOptions);
}
