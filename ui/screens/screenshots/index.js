// The Screenshots tab of the modern instance page.
import { invoke } from '../../core/bridge.js';
import { $, el, fill, pressable } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { current } from '../../core/instance-page.js';
import { showError } from '../../core/status.js';
import { staleGuard } from '../../core/timing.js';
import { dropWaitingThumbs, wantThumb } from './thumbnails.js';
import { initViewer, openViewer } from './viewer.js';

const FOLDER = 'screenshots';

/** The instance whose tiles are shown, and what tells when one of them nears the view. */
const SH = { id: null, observer: null };

const beginLoad = staleGuard();

const screenshotNames = (entries) =>
  entries
    .filter(({ name, is_dir: isDir }) => !isDir && /\.(png|jpe?g)$/i.test(name))
    .sort((a, b) => (b.modified ?? 0) - (a.modified ?? 0))
    .map(({ name }) => name);

function tile(name, onclick) {
  const caption = el('div', { className: 'nm' }, name);
  return pressable(el('div', { className: 'shot', dataset: { name }, onclick }, caption));
}

function onTilesNear(changes) {
  for (const { target, isIntersecting } of changes) {
    if (!isIntersecting || !target.isConnected) continue;
    SH.observer.unobserve(target);
    const { name } = target.dataset;
    wantThumb(SH.id, name, (src) => target.prepend(el('img', { src, alt: name })));
  }
}

function clearGrid() {
  dropWaitingThumbs();
  SH.observer.disconnect();
  fill($('#shots'));
}

async function loadScreenshots() {
  if (!current) return;
  const isStale = beginLoad();
  const { id } = current;
  if (id !== SH.id) clearGrid();
  SH.id = id;
  const entries = await invoke('list_files', { id, rel: FOLDER }).catch(() => []);
  if (isStale() || current?.id !== id) return;
  clearGrid();
  const names = screenshotNames(entries);
  const tiles = names.map((name, index) => tile(name, () => openViewer(id, names, index)));
  const hint = t('No screenshots yet. Press F2 in the game.');
  fill($('#shots'), tiles.length > 0 ? tiles : el('div', { className: 'm-empty surface' }, hint));
  for (const shot of tiles) SH.observer.observe(shot);
}

export function init() {
  // The margin only counts around the element that scrolls.
  const surroundings = { root: $('#tab-mdetail'), rootMargin: '200px' };
  SH.observer = new IntersectionObserver(onTilesNear, surroundings);
  $('#shOpen').onclick = () =>
    invoke('open_path', { id: current.id, rel: FOLDER }).catch(showError);
  $('#shReload').onclick = loadScreenshots;
  initViewer(loadScreenshots);
  hooks.instanceTabShown('screenshots').add(loadScreenshots);
}
