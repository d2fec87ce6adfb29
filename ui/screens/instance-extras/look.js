// An instance's own accent colour, its tags and its choice of the in-game menu theme.
import { expandHex, isHex } from '../../core/colors.js';
import { refill } from '../../core/controls.js';
import { $, el } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { t, tr } from '../../core/i18n.js';
import { current, decorateMHeader } from '../../core/instance-page.js';
import { rowButton } from '../../core/rows.js';
import { instMeta, peekMeta, saveSettingsSoon } from '../../core/settings.js';
import { activeTheme } from '../../core/themes.js';
import { renderLibrary, tagsOf } from '../library/index.js';

const TAG_SUGGESTIONS = ['Survival', 'PvP', 'Creative', 'Modded', 'Vanilla+', 'Server', 'Testing'];
const MAX_TAGS = 8;
const MAX_TAG_LENGTH = 20;

/** Stores one extra of the open instance; null removes it. */
function store(key, value) {
  const meta = instMeta(current.id);
  if (value === null) delete meta[key];
  else meta[key] = value;
  saveSettingsSoon();
}

function storeAndShow(key, value) {
  store(key, value);
  decorateMHeader(current);
  renderLibrary();
}

const saveAccentChoice = () =>
  storeAndShow('accent', $('#kAccentOn').checked ? $('#kAccent').value : null);

function setTags(tags) {
  storeAndShow('tags', tags.length > 0 ? tags : null);
  renderTagEditor();
}

function addTag(tag) {
  const tags = tagsOf(current.id);
  if (tags.length < MAX_TAGS) setTags([...tags, tag]);
}

function removableTag(tag, index, tags) {
  const onclick = () => setTags(tags.filter((_, at) => at !== index));
  return el('span', { className: 'tag' }, tag, el('button', { title: t('Remove'), onclick }, '✕'));
}

function renderTagEditor() {
  const tags = tagsOf(current.id);
  // A tag is the user's own text and never translated, so a suggestion is stored as it reads.
  const suggestions = TAG_SUGGESTIONS.map((tag) => tr(tag)).filter((tag) => !tags.includes(tag));
  refill($('#kTags'), tags.map(removableTag));
  refill(
    $('#kSugg'),
    suggestions.map((tag) => rowButton(tag, () => addTag(tag))),
  );
}

function onTagKey(event) {
  if (event.isComposing || (event.key !== 'Enter' && event.key !== ',')) return;
  event.preventDefault();
  const input = event.target;
  const tag = [...input.value.replaceAll(',', '').trim()].slice(0, MAX_TAG_LENGTH).join('');
  input.value = '';
  const isSame = (other) => other.toLowerCase() === tag.toLowerCase();
  if (tag && !tagsOf(current.id).some(isSame)) addTag(tag);
}

function fillLook({ id }) {
  const { accent, menuTheme } = peekMeta(id);
  $('#kAccentOn').checked = isHex(accent);
  $('#kAccent').value = expandHex(isHex(accent) ? accent : activeTheme().colors.accent);
  $('#kMenu').value = ['on', 'off'].includes(menuTheme) ? menuTheme : 'default';
  renderTagEditor();
}

export function initLook() {
  $('#kAccentOn').onchange = saveAccentChoice;
  $('#kAccent').oninput = () => {
    $('#kAccentOn').checked = true;
    saveAccentChoice();
  };
  $('#kTagInput').maxLength = MAX_TAG_LENGTH;
  $('#kTagInput').onkeydown = onTagKey;
  $('#kMenu').onchange = ({ target: { value } }) =>
    store('menuTheme', value === 'default' ? null : value);
  hooks.optionsFilled.add(fillLook);
}
