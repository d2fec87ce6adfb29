import { loaderLabel } from '../../core/format.js';
import { t } from '../../core/i18n.js';
import { LIB, sortedInstances, tagsOf } from '../library/index.js';
import { checkUpdates, goTo, newInstance } from './actions.js';

const ACTIONS = [
  ['Home', goTo('home')],
  ['Library', goTo('instances')],
  ['Discover', goTo('discover')],
  ['Skins', goTo('skins')],
  ['Statistics', goTo('stats')],
  ['Settings', goTo('settings')],
  ['New instance', newInstance],
  ['Check for updates', checkUpdates],
];

function isSubsequence(q, text) {
  const wanted = [...q];
  for (const letter of text) if (letter === wanted[0]) wanted.shift();
  return wanted.length === 0;
}

/** How well the lower-case `q` matches: from 4 for the beginning of the text to 0 for not at all. */
function qsScore(q, text) {
  if (!q) return 1;
  const lower = text.toLowerCase();
  if (lower.startsWith(q)) return 4;
  if (lower.split(/[\s._-]+/).some((word) => word.startsWith(q))) return 3;
  if (lower.includes(q)) return 2;
  return isSubsequence(q, lower) ? 1 : 0;
}

function instanceEntry(q, inst) {
  const tags = tagsOf(inst.id);
  const desc = [inst.mc_version, loaderLabel(inst), tags.join(', ')].filter(Boolean).join(' · ');
  const matchesFacts = qsScore(q, tags.join(' ')) > 0 || qsScore(q, inst.mc_version) > 0;
  const score = Math.max(qsScore(q, inst.name), matchesFacts ? 1 : 0);
  return { inst, label: inst.name, desc, score };
}

/** The best instances, `{ inst, label, desc }`, then the matching actions, `{ run, label, desc }`. */
export function qsBuild(query) {
  const q = query.trim().toLowerCase();
  const instances = sortedInstances(LIB.list)
    .map((inst) => instanceEntry(q, inst))
    .filter(({ score }) => score > 0)
    .sort((a, b) => b.score - a.score);
  const actions = ACTIONS.map(([label, run]) => ({ run, label: t(label), desc: t('Action') }));
  return [
    ...instances.slice(0, q ? 8 : 6),
    ...actions.filter(({ label }) => qsScore(q, label) > 0).slice(0, q ? 5 : 4),
  ];
}
