// The dialog that adds content from Modrinth to an instance.
import { $, $$, fill, markActive } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { current } from '../../core/instance-page.js';
import { staleGuard } from '../../core/timing.js';
import { listItems } from '../content/installed.js';
import { installEnded } from '../content/queue.js';
import { NEEDS_LOADER, fillWorlds, lacksLoader, sameScope, scopeOf } from '../content/scope.js';
import { ContentSearch } from '../content/search.js';

export const NO_WORLDS =
  'No worlds yet. Start the game once and create a world, then add datapacks.';

/** The instance in the title. Another one may open behind the dialog, when its game starts. */
let instance = null;
let world = null;
let search;

const beginLoad = staleGuard();

async function loadInstalled(scope, isStale) {
  const items = await listItems([scope], () => []);
  if (!isStale()) search.setInstalled(items);
}

async function setKind(kind) {
  const isStale = beginLoad();
  markActive($$('#addKinds .m-chip'), (chip) => chip.dataset.kind === kind);
  $('#addWorld').hidden = kind !== 'datapack';
  if (lacksLoader(instance, kind)) return search.clear(t(NEEDS_LOADER));
  search.clear(t('Searching…'));
  if (kind === 'datapack') {
    const chosen = await fillWorlds($('#addWorld'), instance.id, world, isStale);
    if (isStale()) return;
    world = chosen;
    if (world === null) return search.clear(t(NO_WORLDS));
  }
  const scope = scopeOf(instance.id, kind, world);
  await loadInstalled(scope, isStale);
  if (!isStale()) search.start(scope);
}

/** `listedWorld` is the world whose data packs the table has been showing, or null. */
export function openAdd(kind, listedWorld) {
  instance = current;
  world = listedWorld;
  $('#addTitle').textContent = t('Add content to {0}', [instance.name]);
  $('#addSearch').value = '';
  fill($('#addWorld'));
  $('#addDialog').showModal();
  setKind(kind);
}

export function initAddDialog() {
  search = new ContentSearch({
    field: $('#addSearch'),
    box: $('#addResults'),
    pagerBox: $('#addPager'),
    byline: true,
  });
  for (const chip of $$('#addKinds .m-chip')) chip.onclick = () => setKind(chip.dataset.kind);
  $('#addWorld').onchange = ({ target }) => {
    world = target.value;
    setKind('datapack');
  };
  installEnded.add((scope) => sameScope(scope, search.scope) && loadInstalled(scope, beginLoad()));
}
