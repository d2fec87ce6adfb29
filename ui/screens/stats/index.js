import { invoke } from '../../core/bridge.js';
import { $, el, fill, fillSelect } from '../../core/dom.js';
import { fmtDate, fmtDur } from '../../core/format.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { names } from '../../core/instances.js';
import { whileOnTab } from '../../core/tabs.js';
import { debounce, nowSeconds, staleGuard } from '../../core/timing.js';
import { drawChart } from './chart.js';
import { weeklyBuckets } from './weeks.js';

const WEEK_SECONDS = 7 * 86400;

/** The play sessions and the instances; null until they have been read. */
let ST = null;

const total = (list, key) => list.reduce((sum, entry) => sum + entry[key], 0);

const card = (label, value) =>
  el(
    'div',
    { className: 'stat-card surface' },
    el('div', { className: 'v' }, value),
    el('div', { className: 'k' }, label),
  );

function cards(instances, sessions, buckets) {
  const since = nowSeconds() - WEEK_SECONDS;
  const recent = sessions.filter(({ start }) => start >= since);
  return [
    card(t('Total playtime'), fmtDur(total(instances, 'played_secs'))),
    card(t('Last 7 days'), fmtDur(total(recent, 'secs'))),
    card(t('Average per week'), fmtDur(Math.round(total(buckets, 'secs') / buckets.length))),
    card(t('Sessions in this range'), total(buckets, 'n')),
  ];
}

function rows(instances) {
  if (instances.length === 0) return el('div', { className: 'm-empty' }, t('No instances yet.'));
  const sorted = [...instances].sort((a, b) => b.played_secs - a.played_secs);
  const top = Math.max(1, sorted[0].played_secs);
  return sorted.map(({ name, played_secs: secs, last_played: played }) =>
    el(
      'div',
      { className: 'st-row' },
      el('b', { title: name }, name),
      el('span', {}, fmtDur(secs)),
      el('div', { className: 'st-bar' }, el('div', { style: `width:${(secs / top) * 100}%` })),
      el('span', { className: 'note', title: t('Last played') }, played ? fmtDate(played) : '–'),
    ),
  );
}

function renderStats() {
  if (!ST) return;
  const chosen = $('#stInst').value;
  const isChosen = ({ id }) => !chosen || id === chosen;
  const instances = ST.list.filter(isChosen);
  const sessions = ST.sessions.filter(isChosen);
  const buckets = weeklyBuckets(sessions, Number($('#stRange').value) || 12);
  fill($('#stCards'), cards(instances, sessions, buckets));
  fill($('#stRows'), rows(instances));
  // Last, because the rows may have brought a scroll bar that narrows the chart.
  drawChart($('#stChart'), buckets);
}

/** The backend hands on whatever its file holds. */
const isSession = (entry) => Number.isFinite(entry?.start) && Number.isFinite(entry.secs);

const beginLoad = staleGuard();

async function loadStats() {
  const isStale = beginLoad();
  const sessions = await invoke('get_sessions').catch(() => []);
  const list = await invoke('list_instances').catch(() => []);
  if (isStale()) return;
  ST = { sessions: sessions.filter(isSession), list };
  const choices = list.map(({ id, name }) => [id, name]);
  for (const [id, name] of choices) names.set(id, name);
  fillSelect($('#stInst'), [['', t('All instances')], ...choices], $('#stInst').value);
  renderStats();
}

export function init() {
  $('#stInst').onchange = renderStats;
  $('#stRange').onchange = renderStats;
  new ResizeObserver(debounce(whileOnTab('stats', renderStats), 60)).observe($('.st-chart'));
  hooks.tabShown('stats').add(loadStats);
  hooks.gameExited.add(whileOnTab('stats', loadStats));
  hooks.rerender.add(whileOnTab('stats', loadStats));
}
