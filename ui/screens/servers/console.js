import { invoke } from '../../core/bridge.js';
import { el, fill } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { showError } from '../../core/status.js';
import { clamp } from '../../core/values.js';
import { LogView } from './log-view.js';
import { SRV, takesCommands } from './state.js';
import { box, button } from './widgets.js';

function commandControls({ id }) {
  const { history } = SRV;
  const input = el('input', {
    className: 'grow',
    placeholder: t('Command, for example: op YourName'),
    spellcheck: false,
    autocomplete: 'off',
  });

  function send() {
    const line = input.value.trim();
    if (!line) return;
    SRV.historyAt = history.push(line);
    input.value = '';
    invoke('server_command', { id, line }).catch(showError);
  }

  input.onkeydown = (event) => {
    if (event.isComposing) return;
    if (event.key === 'Enter') send();
    if ((event.key !== 'ArrowUp' && event.key !== 'ArrowDown') || history.length === 0) return;
    event.preventDefault();
    SRV.historyAt = clamp(SRV.historyAt + (event.key === 'ArrowUp' ? -1 : 1), 0, history.length);
    input.value = history[SRV.historyAt] ?? '';
  };
  return [input, button(t('Send'), 'primary', send)];
}

export async function renderServerConsole(server, content) {
  const log = new LogView();
  const controls = commandControls(server);
  const refresh = () => {
    for (const control of controls) control.disabled = !takesCommands(server);
  };
  SRV.ui.tab = { log, refresh };
  refresh();
  fill(content, log.element, box('srv-cmdrow', controls));
  log.load((await invoke('server_console', { id: server.id }).catch(showError)) ?? []);
}
