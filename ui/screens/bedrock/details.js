// The dialog with a Bedrock instance's worlds, packs and actions.
import { invoke } from '../../core/bridge.js';
import { $, el, fill, noteEl } from '../../core/dom.js';
import { t, tr } from '../../core/i18n.js';
import { itemText } from '../../core/rows.js';
import { showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { duplicate, importFile, remove, rename, shownName } from './actions.js';

/** The instance that the dialog was last opened for. */
let shown = null;

const row = (name, line) => el('div', { className: 'item' }, itemText(name, line));
const owner = (user) => t(user === 'Shared' ? 'Shared' : 'Account folder');
const worldRow = ({ name, user }) => row(name, owner(user));
const packRow = ({ name, user, kind }) =>
  row(name, `${t(kind === 'resource' ? 'Resource pack' : 'Behavior pack')} · ${owner(user)}`);

function show(info, worlds, packs) {
  $('#brInfo').textContent = info;
  fill($('#brWorlds'), worlds);
  fill($('#brPacks'), packs);
}

const showDetails = ({ path, worlds, packs }) =>
  show(
    path,
    worlds.length > 0 ? worlds.map(worldRow) : noteEl(t('No worlds yet.')),
    packs.length > 0 ? packs.map(packRow) : noteEl(t('No packs yet.')),
  );

const beginFill = staleGuard();

function brFill({ id }) {
  const isStale = beginFill();
  const waiting = () => noteEl(t('Looking at the files…'));
  show('', waiting(), waiting());
  invoke('bedrock_details', { id }).then(
    (details) => isStale() || showDetails(details),
    (error) => isStale() || show(tr(error)),
  );
}

export function brOpen(instance) {
  shown = instance;
  $('#brTitle').textContent = shownName(instance);
  $('#brRename').hidden = instance.default;
  $('#brDelete').hidden = instance.default;
  $('#brDialog').showModal();
  brFill(instance);
}

/** `action`, for as long as the dialog is still about the instance that it is about now. */
function whileSame(action) {
  const { id } = shown;
  return (...args) => shown.id === id && action(...args);
}

function showNewName(name) {
  shown = { ...shown, name };
  $('#brTitle').textContent = name;
}

const close = () => $('#brDialog').close();

export function initDetails() {
  $('#brFolder').onclick = () => invoke('bedrock_open_folder', { id: shown.id }).catch(showError);
  $('#brImport').onclick = () => importFile(shown);
  $('#brRename').onclick = () => rename(shown, whileSame(showNewName));
  $('#brDuplicate').onclick = () => duplicate(shown);
  $('#brDelete').onclick = () => remove(shown, whileSame(close));
}
