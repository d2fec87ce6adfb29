import { invoke } from '../../core/bridge.js';
import { el, fill, markActive, noteEl } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { setStatus } from '../../core/status.js';
import { srvToggle } from './actions.js';
import { renderServerConsole } from './console.js';
import { renderServerContent } from './content.js';
import { renderServerFiles } from './files.js';
import { closeServer } from './navigation.js';
import { renderServerSettings } from './settings.js';
import { SRV, contentKind, isDownloading, takesCommands } from './state.js';
import { box, button, playersText, softwareText, srvProgressBar, stateBadge } from './widgets.js';

const EULA_URL = 'https://www.minecraft.net/en-us/eula';

/** Each fills a box of its own, so an answer that comes after a change of tab draws nothing. */
const TABS = {
  console: renderServerConsole,
  content: renderServerContent,
  settings: renderServerSettings,
  files: renderServerFiles,
};

function description(server) {
  const word = server.software === 'fabric' ? t('Loader ') : t('Build ');
  return softwareText(server) + (server.build && ` · ${word}${server.build}`);
}

function playersLine(server) {
  if (server.state !== 'running') return '';
  const names = server.players.join(', ');
  return playersText(server) + (names && `: ${names}`);
}

function stateButtons(server) {
  const toggle = () => srvToggle(server);
  const forceStop = (className) =>
    button(t('Force stop'), className, () => invoke('server_kill', { id: server.id }));
  if (server.state === 'stopped') return button(t('Start'), 'play', toggle);
  if (takesCommands(server)) return [button(t('Stop'), 'danger', toggle), forceStop('')];
  if (server.state === 'stopping') return forceStop('danger');
  return button(t('Please wait…'), '', toggle, true);
}

function eulaBanner(server) {
  async function accept() {
    await invoke('server_eula', { id: server.id, accept: true });
    server.eula = true;
    SRV.ui.refresh?.();
    setStatus('EULA accepted');
  }
  const text = t('To run a Minecraft server you have to accept the Minecraft EULA of Mojang.');
  return box(
    'm-banner srv-eula',
    box('grow', text),
    button(t('Read the EULA'), 'link', () => invoke('open_url', { url: EULA_URL })),
    button(t('I accept the EULA'), 'primary', accept),
  );
}

function addressRow(label, address, note) {
  const copy = () => navigator.clipboard.writeText(address).then(() => setStatus('Address copied'));
  return box(
    'srv-conn-row',
    box('grow', label, note && noteEl(note)),
    el('code', { className: 'selectable' }, address),
    button(t('Copy'), 'm-btn', copy),
  );
}

const connectRows = ({ port }) => [
  el('h3', {}, t('Connect')),
  addressRow(t('On this PC'), `localhost:${port}`),
  SRV.ip &&
    addressRow(
      t('In your home network'),
      `${SRV.ip}:${port}`,
      t('For friends on the same Wi-Fi or network.'),
    ),
  noteEl(
    t(
      'Friends on the internet need port {0} (TCP) forwarded to this PC in your router, then they connect to your public IP address. Windows may ask once to allow Java through the firewall: allow it.',
      [port],
    ),
  ),
];

function tabbedBody(server) {
  const body = box('srv-body');
  const chip = (tab, label) =>
    el('button', { className: 'm-chip', dataset: { tab }, onclick: () => show(tab) }, label);
  const kind = contentKind(server);
  const chips = box(
    'm-chips',
    chip('console', t('Console')),
    kind !== '' && chip('content', kind === 'plugins' ? t('Plugins') : t('Mods')),
    chip('settings', t('Settings')),
    chip('files', t('Files')),
  );
  function show(tab) {
    SRV.tab = tab;
    SRV.ui.tab = {};
    markActive(chips.children, ({ dataset }) => dataset.tab === tab);
    const content = box(`srv-${tab}`);
    fill(body, content);
    TABS[tab](server, content);
  }
  show(SRV.tab);
  return [chips, body];
}

/** Leaves `SRV.ui.refresh`, which redraws what follows the record and spares the tab below. */
export function renderServerPage(server) {
  const [info, actions, notices, connect] = ['dh-info', 'actions', '', 'panel srv-conn'].map(
    (className) => box(className),
  );
  const body = tabbedBody(server);
  SRV.ui.refresh = () => {
    fill(
      info,
      box('srv-top', el('h2', {}, server.name), stateBadge(server)),
      noteEl(description(server)),
      box('note srv-players', playersLine(server)),
    );
    fill(actions, stateButtons(server));
    fill(
      notices,
      isDownloading(server) && srvProgressBar(server.id),
      !server.eula && eulaBanner(server),
    );
    fill(connect, connectRows(server));
    SRV.ui.tab.refresh?.();
  };
  SRV.ui.refresh();
  const back = button(t('← Servers'), 'm-btn', closeServer);
  return [box('srv-head', back, info, actions), notices, connect, body];
}
