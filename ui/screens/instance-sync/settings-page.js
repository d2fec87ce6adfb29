import { invoke } from '../../core/bridge.js';
import {
  actionButton,
  checkGroup,
  ctl,
  panel,
  refill,
  selCtl,
  settingSelect,
  swCtl,
} from '../../core/controls.js';
import { $, noteEl } from '../../core/dom.js';
import { instanceOption } from '../../core/format.js';
import { t } from '../../core/i18n.js';
import { setCfg } from '../../core/settings.js';
import { showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { SYNC_CATS, chosenCategories, sourceId, sourceIn, syncAllNow, targetsIn } from './copy.js';

const SYNC_CREATE = [
  ['ask', 'Ask me'],
  ['always', 'Copy automatically'],
  ['never', 'Do nothing'],
];

const beginLoad = staleGuard();

let instances = [];

/** Outlives the button, so that a redrawn page cannot start a second run. */
let isCopying = false;

async function copyToAll() {
  isCopying = true;
  draw();
  await syncAllNow(instances);
  isCopying = false;
  draw();
}

function sourcePanel() {
  const label = 'Take settings from';
  const options = [['', t('None (sync is off)')], ...instances.map(instanceOption)];
  return panel(
    'Source instance',
    ctl(
      label,
      settingSelect(label, 'instanceSync.source', options, draw),
      'This instance is the template. Its settings are copied into all your other instances.',
    ),
  );
}

const whatPanel = () =>
  panel(
    'What is synced',
    ctl(
      'Copy these',
      checkGroup('instanceSync.categories', [...SYNC_CATS], draw),
      'Mods and worlds are not part of this because they depend on the Minecraft version. You can still copy them by hand from the instance page.',
    ),
    noteEl(
      t(
        'Same-named files in the other instances are replaced. A replaced single file such as options.txt is kept as .bak next to it. An instance with another Minecraft version may reset settings it does not understand.',
      ),
    ),
  );

function whenPanel() {
  const button = actionButton('Copy to all instances now', copyToAll);
  button.disabled =
    isCopying || targetsIn(instances).length === 0 || chosenCategories().length === 0;
  return panel(
    'When it is synced',
    selCtl(
      'New instance',
      'instanceSync.onCreate',
      SYNC_CREATE,
      null,
      'What happens right after you create an instance.',
    ),
    swCtl(
      'Before every start',
      'instanceSync.beforeLaunch',
      null,
      'Takes over the settings of the source each time an instance starts. Changes you make in another instance are replaced by the source at the next start. The source itself is never changed.',
    ),
    ctl('Right now', button, 'Skips instances whose game is running.'),
  );
}

function draw() {
  const rest = sourceId()
    ? [whatPanel(), whenPanel()]
    : noteEl(t('Choose a source instance to turn this on.'));
  refill($('#set-sync'), sourcePanel(), rest);
}

export async function buildSync() {
  const isStale = beginLoad();
  const listed = await invoke('list_instances').catch(showError);
  if (isStale()) return;
  instances = listed ?? [];
  if (listed && sourceId() && !sourceIn(listed)) setCfg('instanceSync.source', '');
  draw();
}
