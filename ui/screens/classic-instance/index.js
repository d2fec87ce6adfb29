// The classic instance page: a sub-tab for each kind of content, and one for the settings.
import { $, $$, chipEl, fill, markActive } from '../../core/dom.js';
import { loaderLabel } from '../../core/format.js';
import { requests } from '../../core/hooks.js';
import { current, layout } from '../../core/instance-page.js';
import { updateButtons } from '../../core/play-state.js';
import { toggleGame } from '../../core/play.js';
import { showTab } from '../../core/tabs.js';
import {
  backToLibrary,
  fillMemory,
  openGameFolder,
  openInstance,
  saveMemory,
} from '../instance/open-instance.js';
import { initColumns, loadKind } from './columns.js';

const memoryFields = { min: $('#dMin'), max: $('#dMax'), jvm: $('#dJvm') };

function showSub(name) {
  const isSettings = name === 'isettings';
  markActive($$('#tab-detail [data-sub]'), (button) => button.dataset.sub === name);
  $('#sub-isettings').hidden = !isSettings;
  $('#sub-mods').hidden = isSettings;
  if (!isSettings) loadKind(name);
}

async function openClassic(id) {
  if (!(await openInstance(id))) return;
  $('#dName').textContent = current.name;
  fill($('#dChips'), chipEl(current.mc_version), chipEl(loaderLabel(current)));
  fillMemory(memoryFields);
  fill($('#worldSelect'));
  showTab('detail');
  updateButtons();
  showSub('mod');
}

export function init() {
  $('#back').onclick = backToLibrary;
  $('#dPlay').onclick = () => toggleGame(current.id);
  for (const button of $$('#tab-detail [data-sub]'))
    button.onclick = () => showSub(button.dataset.sub);
  $('#dSave').onclick = () => saveMemory(memoryFields);
  $('#dFolder').onclick = openGameFolder;
  initColumns();
  requests.openDetail.add((id) => layout() === 'classic' && openClassic(id));
}
