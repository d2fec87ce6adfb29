import { invoke } from '../../core/bridge.js';
import { fill } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { itemText } from '../../core/rows.js';
import { contentKind } from './state.js';
import { box, button } from './widgets.js';

const FOLDERS = [
  ['', 'Server folder', 'Everything: server.jar, server.properties, world, logs.'],
  ['plugins', 'Plugins folder', 'Drop plugin .jar files here and restart the server.'],
  [
    'mods',
    'Mods folder',
    'Drop Fabric mod .jar files here and restart the server. Players need the same mods.',
  ],
  ['world', 'World folder', 'The world save. Copy it to make a backup.'],
  ['logs', 'Logs folder', 'latest.log and older logs.'],
];

export function renderServerFiles(server, content) {
  const shown = ['', contentKind(server), 'world', 'logs'];
  const row = ([sub, title, note]) =>
    box(
      'srv-file item',
      itemText(t(title), t(note)),
      button(t('Open'), 'small', () => invoke('server_open_folder', { id: server.id, sub })),
    );
  fill(content, FOLDERS.filter(([sub]) => shown.includes(sub)).map(row));
}
