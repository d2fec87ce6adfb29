// The Bedrock Edition section at the end of the library.
import { invoke } from '../../core/bridge.js';
import { refill } from '../../core/controls.js';
import { coverStyle } from '../../core/covers.js';
import { el, noteEl } from '../../core/dom.js';
import { initial } from '../../core/format.js';
import { hooks, requests } from '../../core/hooks.js';
import { t, tr } from '../../core/i18n.js';
import { itemText, rowButton } from '../../core/rows.js';
import { staleGuard } from '../../core/timing.js';
import { openNew, setBedrockOffered } from '../new-instance/index.js';
import { brPlay, brRestore, shownName } from './actions.js';
import { brOpen, initDetails } from './details.js';

/** The library takes this same element in at every redraw, so each can be drawn without the other. */
const section = el('div', { id: 'bedrock', hidden: true });

function brRow(instance) {
  const name = shownName(instance);
  return el(
    'div',
    { className: 'item' },
    el(
      'div',
      { className: 'icon home-icon', style: coverStyle(instance.name) },
      initial(name || 'B'),
    ),
    itemText(name, instance.active ? t('Bedrock · in use right now') : 'Bedrock'),
    rowButton(t('Details'), () => brOpen(instance)),
    rowButton(t('Play'), () => brPlay(instance), 'primary small'),
  );
}

function head({ instances, restorable, found }) {
  const restore = rowButton(t('Restore normal Bedrock'), brRestore);
  restore.title = t('Bedrock uses its own data again. Nothing is deleted.');
  return el(
    'div',
    { className: 'lib-group-head' },
    el('h3', {}, t('Bedrock Edition')),
    el('span', { className: 'count' }, `(${instances.length})`),
    el('span', { className: 'grow' }),
    el(
      'div',
      { className: 'actions' },
      restorable && restore,
      found && rowButton(t('+ New Bedrock instance'), () => openNew('bedrock')),
    ),
  );
}

function list({ instances, found, problem }) {
  const notFound = t(
    'Minecraft Bedrock was not found. Start it once from the Microsoft Store or the Xbox app.',
  );
  return el(
    'div',
    { className: 'list' },
    !found && noteEl(notFound),
    problem && el('p', { className: 'warn' }, tr(problem)),
    instances.map(brRow),
  );
}

function renderBedrockSection(state) {
  section.hidden = !state?.supported || state.instances.length === 0;
  refill(section, !section.hidden && [head(state), list(state)]);
}

const beginLoad = staleGuard();

async function loadBedrock() {
  const isStale = beginLoad();
  const state = await invoke('bedrock_state').catch(() => null);
  if (isStale()) return;
  setBedrockOffered(Boolean(state?.supported && state.found));
  renderBedrockSection(state);
}

export function init() {
  initDetails();
  requests.loadBedrock.add(loadBedrock);
  hooks.libraryDrawn.add((grid) => grid.append(section));
}
