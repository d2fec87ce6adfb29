import { $, $$, el, noteEl, ownClick } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { showError } from '../../core/status.js';
import { SRV, softwareById } from './state.js';

const SRV_STATE = new Map([
  ['stopped', 'Stopped'],
  ['installing', 'Installing…'],
  ['preparing', 'Preparing…'],
  ['starting', 'Starting…'],
  ['running', 'Running'],
  ['stopping', 'Stopping…'],
]);

export const srvMb = (mb) => (mb % 1024 === 0 ? `${mb / 1024} GB` : `${mb} MB`);

/** "Paper 1.21.4". */
export const softwareText = (server) =>
  `${softwareById(server.software).label} ${server.mcVersion}`;

export const playersText = ({ players }) =>
  players.length > 0 ? t('{0} players online', [players.length]) : t('No players online');

export const box = (className, ...children) => el('div', { className }, children);
export const panel = (title, ...children) => box('panel', el('h3', {}, title), children);

/** A failure of its action goes to the status line. */
export function button(label, className, action, disabled = false) {
  const onclick = ownClick((event) => Promise.resolve(action(event)).catch(showError));
  return el('button', { className, disabled, onclick }, label);
}

export const field = (label, control, note) =>
  el('label', { className: 'srv-field' }, el('span', {}, label), control, note && noteEl(note));

export function stateBadge({ state }) {
  const label = SRV_STATE.has(state) ? t(SRV_STATE.get(state)) : state;
  return el('span', { className: `srv-badge ${state}` }, label);
}

function drawProgress(bar) {
  const { done = 0, total = 0, label = '' } = SRV.progress.get(bar.dataset.id) ?? {};
  const percent = total ? Math.min(100, Math.round((done / total) * 100)) : 0;
  $('.note', bar).textContent = total ? `${label} · ${percent}%` : label;
  $('.srv-bar > div', bar).style.width = `${percent}%`;
  return bar;
}

export function srvProgressBar(id) {
  const parts = [box('note'), box('srv-bar', el('div'))];
  return drawProgress(el('div', { className: 'srv-progress', dataset: { id } }, parts));
}

export function updateProgressBars() {
  for (const bar of $$('#srvRoot .srv-progress')) drawProgress(bar);
}
