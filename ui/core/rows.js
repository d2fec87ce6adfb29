import { invoke } from './bridge.js';
import { el, icon, ownClick } from './dom.js';
import { fmtCount } from './format.js';
import { t } from './i18n.js';
import { showError } from './status.js';

/** The text of an `.item`: its title above those of `lines` that are not empty. */
export const itemText = (title, ...lines) =>
  el(
    'div',
    { className: 'grow' },
    el('div', { className: 't', title }, title),
    lines.filter(Boolean).map((line) => el('div', { className: 'd' }, line)),
  );

/** A small button at the end of a row. Its click stays with it. */
export const rowButton = (text, action, className = 'm-btn') =>
  el('button', { type: 'button', className, onclick: ownClick(action) }, text);

/** The row of a search hit, ending with `actions`. Its two lines can be switched off. */
export function hitItem(hit, actions, { byline = true, description = true } = {}) {
  const text = itemText(
    hit.title,
    byline && t('by {0} · {1} downloads', [hit.author, fmtCount(hit.downloads)]),
    description && hit.description,
  );
  return el('div', { className: 'item hit' }, icon(hit.icon_url), text, actions);
}

/** Opens a project's page on Modrinth. `name` is its slug or its id. */
export const viewButton = (type, name) =>
  rowButton(t('View'), () => {
    const url = `https://modrinth.com/${type}/${encodeURIComponent(name)}`;
    invoke('open_url', { url }).catch(showError);
  });

/** The heading above the `count` rows of one group in a list. */
export const listHeading = (label, count, className = 'list-heading') =>
  el('h4', { className }, label, ' ', el('span', {}, `(${count})`));
