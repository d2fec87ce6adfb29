// The memory sliders, measured against the computer's memory, and the presets of Java flags.
import { invoke } from '../../core/bridge.js';
import { $ } from '../../core/dom.js';
import { hooks, startup } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { setStatus } from '../../core/status.js';

const STEP_MB = 256;

const JAVA_PRESETS = {
  g1: '-XX:+UseG1GC -XX:+ParallelRefProcEnabled -XX:MaxGCPauseMillis=50 -XX:+UnlockExperimentalVMOptions -XX:+DisableExplicitGC -XX:G1NewSizePercent=20 -XX:G1ReservePercent=20 -XX:G1HeapRegionSize=16M -XX:+PerfDisableSharedMem',
  zgc: '-XX:+UseZGC -XX:+DisableExplicitGC',
  none: '',
};

/** The installed memory; 0 when it is not known. */
let SYS_MB = 0;

const minimum = { field: $('#oMin'), range: $('#oMinR') };
const maximum = { field: $('#oMax'), range: $('#oMaxR') };

const megabytes = ({ field }) => Number(field.value);
const gigabytes = (mb) => (mb / 1024).toFixed(1);

function warning(min, max) {
  if (min > max) return t('Minimum is larger than maximum.');
  if (SYS_MB && max > 0.8 * SYS_MB)
    return t('That is more than 80% of your memory. The system and other programs need some, too.');
  return max < 2048 ? t('Less than 2 GB can be too little for modded instances.') : '';
}

function syncRam() {
  const cap = SYS_MB ? Math.max(1024, SYS_MB - (SYS_MB % STEP_MB)) : 32768;
  const max = megabytes(maximum);
  for (const { field, range } of [minimum, maximum])
    Object.assign(range, { min: STEP_MB, max: cap, step: STEP_MB, value: field.value });
  $('#ramInfo').textContent = SYS_MB
    ? t('Installed memory: {0} GB. Allocated: {1} GB.', [gigabytes(SYS_MB), gigabytes(max)])
    : t('The installed memory could not be detected.');
  $('#ramMax').style.width = `${Math.min(100, (max / (SYS_MB || cap)) * 100)}%`;
  $('#ramWarn').textContent = warning(megabytes(minimum), max);
}

/** A slider pulls the other value along; typing does not, since "4096" begins with a "4". */
function wireRam({ field, range }, other) {
  range.oninput = () => {
    field.value = range.value;
    if (megabytes(minimum) > megabytes(maximum)) other.field.value = range.value;
    syncRam();
  };
  field.oninput = () => {
    if (field.value !== '') syncRam();
  };
}

async function initSysMem() {
  SYS_MB = await invoke('system_memory_mb').catch(() => 0);
}

function applyPreset({ target: select }) {
  $('#oJvm').value = JAVA_PRESETS[select.value];
  select.value = '';
  setStatus(t('Preset applied. Click Save to keep it.'));
}

export function initMemory() {
  wireRam(minimum, maximum);
  wireRam(maximum, minimum);
  $('#oPreset').onchange = applyPreset;
  startup.lookApplied.add(initSysMem);
  hooks.optionsFilled.add(syncRam);
  hooks.memorySaved.add(syncRam);
}
