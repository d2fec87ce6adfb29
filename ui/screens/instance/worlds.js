import { invoke } from '../../core/bridge.js';
import { $, $$, el, fill, icon } from '../../core/dom.js';
import { fmtDateTime } from '../../core/format.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { current } from '../../core/instance-page.js';
import { games } from '../../core/play-state.js';
import { play } from '../../core/play.js';
import { itemText, rowButton } from '../../core/rows.js';
import { showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { openPath } from './files.js';
import { emptyEl, isShowingTab } from './tabs.js';

const beginLoad = staleGuard();

function paintJoinButtons() {
  const isBusy = games.has(current?.id);
  for (const button of $$('#wList .join')) {
    button.disabled = isBusy;
    button.title = isBusy
      ? t('The instance is already running')
      : t('Start Minecraft and join this world');
  }
}

function worldRow(id, { folder, icon: picture, last_modified: modified }) {
  return el(
    'div',
    { className: 'item' },
    icon(picture),
    itemText(folder, modified && `${t('Last played')} ${fmtDateTime(modified)}`),
    rowButton(t('Play'), () => play(id, folder), 'primary small join'),
    rowButton(t('Open folder'), () => invoke('open_world_folder', { id, folder }).catch(showError)),
  );
}

async function loadWorldsTab() {
  if (!isShowingTab('worlds')) return;
  const isStale = beginLoad();
  const { id } = current;
  fill($('#wList'), emptyEl(t('Loading…')));
  const worlds = (await invoke('list_world_infos', { id }).catch(showError)) ?? [];
  if (isStale()) return;
  const empty = worlds.length === 0 && emptyEl(t('No worlds yet. Start the game and create one.'));
  fill($('#wList'), empty || worlds.map((world) => worldRow(id, world)));
  paintJoinButtons();
}

export function initWorlds() {
  $('#wSaves').onclick = () => openPath(current.id, 'saves');
  hooks.instanceTabShown('worlds').add(loadWorldsTab);
  hooks.gameRunning.add(loadWorldsTab);
  hooks.gameExited.add(loadWorldsTab);
  hooks.buttonsUpdated.add(paintJoinButtons);
}
