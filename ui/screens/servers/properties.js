import { switchEl } from '../../core/controls.js';
import { el, fillSelect } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { field } from './widgets.js';

// A control is made from a stored text, and gives { element, read() }.
function input(type) {
  return (value) => {
    const element = el('input', { type, value });
    return { element, read: () => element.value };
  };
}

/** The file holds a choice's English label in lower case. */
function choice(...labels) {
  return (value) => {
    const options = labels.map((label) => [label.toLowerCase(), t(label)]);
    const element = fillSelect(el('select'), options, value);
    return { element, read: () => element.value };
  };
}

function toggle(value) {
  const check = el('input', { type: 'checkbox', checked: value === 'true' });
  return { element: switchEl(check), read: () => String(check.checked) };
}

/** Key, control, label, the value that the server assumes without the key, and a note. */
const SRV_PROPS = [
  ['motd', input('text'), 'Message in the server list', 'A Minecraft Server'],
  ['server-port', input('number'), 'Port', '25565'],
  ['max-players', input('number'), 'Max players', '20'],
  ['gamemode', choice('Survival', 'Creative', 'Adventure', 'Spectator'), 'Game mode', 'survival'],
  ['difficulty', choice('Peaceful', 'Easy', 'Normal', 'Hard'), 'Difficulty', 'easy'],
  ['view-distance', input('number'), 'View distance (chunks)', '10'],
  ['pvp', toggle, 'Players can fight each other (PvP)', 'true'],
  ['white-list', toggle, 'Whitelist (only listed players can join)', 'false'],
  [
    'online-mode',
    toggle,
    'Check player accounts (online mode)',
    'true',
    'Turn this off only for a private network or behind a proxy: anyone could then join with any name.',
  ],
  ['allow-flight', toggle, 'Allow flying (needed by some mods)', 'false'],
];

/** The fields for a `server.properties`, and a function that reads them all by key. */
export function propertyFields(stored) {
  const rows = SRV_PROPS.map(([key, control, label, assumed, note]) => {
    const { element, read } = control(stored[key] ?? assumed);
    return { key, read, element: field(t(label), element, note && t(note)) };
  });
  return {
    fields: rows.map(({ element }) => element),
    read: () => Object.fromEntries(rows.map(({ key, read }) => [key, read()])),
  };
}
