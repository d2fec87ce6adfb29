// The header and the rows of the Content tab's table.
import { classes, el, icon } from '../../core/dom.js';
import { favStar } from '../../core/favorites.js';
import { t } from '../../core/i18n.js';
import { ICON_TRASH, iconButton, svg } from '../../core/icons.js';
import { itemText } from '../../core/rows.js';
import { getPath } from '../../core/settings.js';
import { asList } from '../../core/values.js';
import { enableSwitch, updateButton } from '../content/controls.js';
import { itemKey, itemName } from '../content/installed.js';

const ICON_SWAP = 'M7 4v16M7 4L3 8M7 4l4 4M17 20V4M17 20l-4-4M17 20l4-4';

const KIND_LABEL = {
  mod: 'Mod',
  resourcepack: 'Resource pack',
  shader: 'Shader',
  datapack: 'Datapack',
};

const kindLabel = (item) => t(KIND_LABEL[item.scope.kind]);
const line = (text, props) => el('div', props, text);

function versionCell({ version_number: number, filename }, columns) {
  if (columns.includes('file')) return line(number || '–');
  return [line(number || filename), line(filename, { className: 'd', title: filename })];
}

const M_COLS = new Map([
  ['version', { header: 'Version', cell: versionCell }],
  ['file', { header: 'File', cell: ({ filename }) => line(filename, { title: filename }) }],
  ['type', { header: 'Type', cell: (item) => line(kindLabel(item)) }],
]);

/** The optional columns that the settings ask for, in their order. */
export const shownColumns = () =>
  asList(getPath('instancePage.contentColumns')).filter((name) => M_COLS.has(name));

const column = (content) => el('div', { className: 'm-col' }, content);

export const headCells = (columns) => [
  el('div', {}, t('Name')),
  columns.map((name) => column(t(M_COLS.get(name).header))),
  el('div', { className: 'm-actions' }, t('Actions')),
];

function nameCell(item, columns) {
  const kind = !columns.includes('type') && kindLabel(item);
  const text = itemText(itemName(item), item.dependency ? t('Dependency') : kind);
  return el('div', { className: 'm-name' }, icon(item.icon_url), text);
}

function actionsCell(item, { info, update }, actions) {
  const { project_id, icon_url } = item;
  const project = { project_id, title: itemName(item), icon_url, slug: '' };
  return el(
    'div',
    { className: 'm-actions' },
    update && updateButton(update, 'm-btn accent', () => actions.update(item, update)),
    (project_id || info) &&
      iconButton(svg(ICON_SWAP), t('Switch version'), () => actions.chooseVersion(item)),
    project_id && favStar(project, item.scope.kind),
    enableSwitch(item, (enabled) => actions.toggle(item, enabled)),
    iconButton(svg(ICON_TRASH), t('Remove'), () => actions.remove(item), 'del'),
  );
}

/** `state` is { columns, info, update, selected }; `actions` holds what the controls do. */
export function contentRow(item, state, actions) {
  const { columns, selected } = state;
  const checkBox = el('input', {
    type: 'checkbox',
    className: 'm-select',
    value: itemKey(item),
    checked: selected,
    ariaLabel: itemName(item),
    onchange: () => actions.select([item], checkBox.checked),
  });
  return el(
    'div',
    { className: classes('m-row', !item.enabled && 'off') },
    checkBox,
    nameCell(item, columns),
    columns.map((name) => column(M_COLS.get(name).cell(item, columns))),
    actionsCell(item, state, actions),
  );
}
