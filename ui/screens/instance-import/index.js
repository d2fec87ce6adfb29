// The dialog that copies settings and content of another instance into the open one.
import { invoke } from '../../core/bridge.js';
import { COPY_CATEGORIES } from '../../core/copy-categories.js';
import { confirmDialog } from '../../core/dialogs.js';
import { $, $$, el, fill, fillSelect, noteEl } from '../../core/dom.js';
import { fmtSize, instanceOption } from '../../core/format.js';
import { hooks } from '../../core/hooks.js';
import { t, tr } from '../../core/i18n.js';
import { current } from '../../core/instance-page.js';
import { setStatus, showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';

const HARMLESS = ['options', 'servers', 'resourcepacks', 'shaders'];
const CONTENT = ['mods', 'resourcepacks', 'shaders'];

let target = null;
let sources = [];

const chosenSource = () => sources.find(({ id }) => id === $('#iiFrom').value);
const iiKeys = () => $$('#iiList :checked').map((box) => box.dataset.key);
const anyChosen = (...keys) => iiKeys().some((key) => keys.includes(key));
const isSameGame = (preview) => preview.same_version && preview.same_loader;

function iiUpdate(preview) {
  const warnings = [
    anyChosen('mods') &&
      !isSameGame(preview) &&
      t('The mods may not work: the other instance uses another Minecraft version or loader.'),
    anyChosen('config', 'options') &&
      !preview.same_version &&
      t(
        'The other instance uses another Minecraft version. The game may reset settings it does not understand.',
      ),
  ];
  $('#iiWarn').textContent = warnings.filter(Boolean).join(' ');
  $('#iiGo').disabled = iiKeys().length === 0;
}

function categoryRow({ key, present, files, bytes }, preview) {
  const [label, description] = COPY_CATEGORIES.get(key)?.map((text) => t(text)) ?? [key, ''];
  const isSuggested = HARMLESS.includes(key) || (key === 'config' && isSameGame(preview));
  const amount = `${fmtSize(bytes)} · ${t('{0} files', [files])}`;
  return el(
    'label',
    { className: 'check', title: description },
    el('input', {
      type: 'checkbox',
      dataset: { key },
      checked: present && isSuggested,
      disabled: !present,
      onchange: () => iiUpdate(preview),
    }),
    el('span', { className: 'grow' }, label),
    el('span', { className: 'note' }, present ? amount : t('Nothing to import')),
  );
}

function showPreview(preview) {
  const rows = preview.items.map((item) => categoryRow(item, preview));
  fill($('#iiList'), rows);
  iiUpdate(preview);
}

const beginPreview = staleGuard();

function iiPreview() {
  const isStale = beginPreview();
  fill($('#iiList'), noteEl(t('Looking at the files…')));
  $('#iiGo').disabled = true;
  $('#iiWarn').textContent = '';
  invoke('import_preview', { fromId: chosenSource().id, toId: target.id }).then(
    (preview) => isStale() || showPreview(preview),
    (error) => isStale() || fill($('#iiList'), noteEl(tr(error))),
  );
}

async function openImport(instance) {
  const list = await invoke('list_instances').catch(showError);
  if (!list || current?.id !== instance.id) return;
  target = instance;
  sources = list.filter(({ id }) => id !== target.id);
  if (sources.length === 0) return showError(t('There is no other instance to import from.'));
  $('#iiTarget').textContent = t('Into: {0}', [target.name]);
  fillSelect($('#iiFrom'), sources.map(instanceOption));
  $('#instImportDialog').showModal();
  iiPreview();
}

function confirmReplacing({ name }) {
  const text = t('Mods and worlds with the same name in "{0}" are replaced for good.', [name]);
  return confirmDialog(t('Replace existing files?'), text, t('Import'));
}

async function importChosen() {
  const source = chosenSource();
  const request = { fromId: source.id, toId: target.id, categories: iiKeys() };
  const changesContent = anyChosen(...CONTENT);
  if (anyChosen('mods', 'saves') && !(await confirmReplacing(target))) return;
  $('#instImportDialog').close();
  setStatus(t('Copying from {0}… this can take a while', [source.name]));
  await invoke('import_from_instance', request).then(
    ({ files, bytes }) =>
      setStatus(t('Imported {0} files ({1}) from {2}', [files, fmtSize(bytes), source.name])),
    showError,
  );
  // An import that fails halfway has changed the content as well.
  if (changesContent) hooks.contentChanged.run(request.toId);
}

export function init() {
  $('#oImportFrom').onclick = () => openImport(current);
  $('#iiFrom').onchange = iiPreview;
  $('#iiGo').onclick = importChosen;
}
