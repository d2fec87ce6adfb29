import { el, noteEl } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { srvToggle } from './actions.js';
import { openServer } from './navigation.js';
import { openNewServer } from './new-dialog.js';
import { SRV, isDownloading } from './state.js';
import { box, button, playersText, softwareText, srvProgressBar, stateBadge } from './widgets.js';

const newServerButton = () => button(t('+ New server'), 'primary', openNewServer);

function startButton(server) {
  const toggle = () => srvToggle(server);
  if (server.state === 'stopped') return button(t('Start'), 'primary', toggle);
  return server.state === 'running' ? button(t('Stop'), '', toggle) : button('…', '', toggle, true);
}

function srvCard(server) {
  const open = () => openServer(server.id);
  return el(
    'div',
    { className: 'srv-card surface', onclick: open },
    box(
      'srv-top',
      el('div', { className: 'srv-name', title: server.name }, server.name),
      stateBadge(server),
    ),
    noteEl(`${softwareText(server)} · ${t('Port')} ${server.port}`),
    server.state === 'running' && noteEl(playersText(server)),
    isDownloading(server) && srvProgressBar(server.id),
    box('srv-actions', startButton(server), button(t('Manage'), '', open)),
  );
}

const creationCard = ({ name, id }) =>
  box(
    'srv-card surface creating',
    box('srv-name', name),
    noteEl(t('Downloading the server…')),
    id && srvProgressBar(id),
  );

const emptyState = () =>
  box(
    'srv-empty',
    box('srv-empty-title', t('No servers yet')),
    noteEl(
      t(
        'Create a Paper, Purpur, Fabric or Vanilla server and play with your friends. Orvel downloads everything, including Java.',
      ),
    ),
    newServerButton(),
  );

export function renderServerList() {
  const cards = [...SRV.creating.map(creationCard), ...SRV.list.map(srvCard)];
  return [
    box('tab-head', el('h2', {}, t('Servers')), box('actions', newServerButton())),
    noteEl(
      t(
        'Servers run on this PC. Orvel stops them (and saves the world) when you close the launcher.',
      ),
    ),
    box('srv-grid', cards.length > 0 ? cards : emptyState()),
  ];
}
