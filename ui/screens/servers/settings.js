import { invoke } from '../../core/bridge.js';
import { confirmDialog } from '../../core/dialogs.js';
import { el, fill, fillSelect, noteEl } from '../../core/dom.js';
import { t, tr } from '../../core/i18n.js';
import { setStatus, showError } from '../../core/status.js';
import { renderServers } from './navigation.js';
import { propertyFields } from './properties.js';
import { SRV, loadVersions, memoryLimit, mergeView } from './state.js';
import { box, button, field, panel, srvMb } from './widgets.js';

/**
 * Gives a function that hands `send` only what the user has changed since it last succeeded. A
 * control cannot show every stored value, and must not overwrite one that it merely rounded.
 */
function changeSender(read, send) {
  let saved = read();
  return async () => {
    const now = read();
    await send(Object.fromEntries(Object.entries(now).filter(([key]) => now[key] !== saved[key])));
    saved = now;
  };
}

function memoryField(memoryMb, limit) {
  const shown = el('span', {}, srvMb(memoryMb));
  const max = Math.max(memoryMb, limit);
  const slider = el('input', { type: 'range', min: 512, max, step: 256, value: memoryMb });
  slider.oninput = () => fill(shown, srvMb(slider.valueAsNumber));
  return { slider, element: field([t('Memory: '), shown], slider) };
}

function recordFields(server, limit) {
  const name = el('input', { value: server.name, maxLength: 40 });
  const memory = memoryField(server.memoryMb, limit);
  const [javaPath, extraArgs] = [
    [server.javaPath, t('Automatic (Orvel picks or downloads the right Java)')],
    [server.extraArgs, t('Extra Java options, optional')],
  ].map(([value, placeholder]) => el('input', { value, placeholder, spellcheck: false }));
  const warning = t('Only for experts. Options start with -, for example -XX:+UseZGC.');
  return {
    nameField: field(t('Name'), name),
    javaFields: [
      memory.element,
      field(t('Java executable'), javaPath),
      field(t('Java options'), extraArgs, warning),
    ],
    read: () => ({
      name: name.value,
      memoryMb: memory.slider.valueAsNumber,
      javaPath: javaPath.value,
      extraArgs: extraArgs.value,
    }),
  };
}

function settingsForm(server, stored, limit) {
  const { id } = server;
  const properties = propertyFields(stored);
  const record = recordFields(server, limit);
  const saveProperties = changeSender(properties.read, async (values) => {
    if (Object.keys(values).length > 0) await invoke('server_set_properties', { id, values });
  });
  const saveRecord = changeSender(record.read, async (changes) =>
    mergeView(await invoke('server_update', { id, ...changes })),
  );

  async function save() {
    await saveProperties();
    await saveRecord();
    SRV.ui.refresh?.();
    setStatus(
      server.state === 'stopped'
        ? 'Saved'
        : 'Saved. The changes apply the next time the server starts.',
    );
  }
  return [
    panel(t('Server'), box('srv-fields', record.nameField, properties.fields)),
    panel(t('Performance and Java'), record.javaFields),
    box('actions', button(t('Save'), 'primary', save)),
  ];
}

async function changeVersion(server, mcVersion) {
  const { id, name } = server;
  if (server.state !== 'stopped') return showError('Stop the server first');
  if (mcVersion === server.mcVersion && !SRV.jarMissing.has(id))
    return setStatus('This version is already installed');
  const values = [name, mcVersion];
  const question = t('Change "{0}" to Minecraft {1}? Make a backup of the world first.', values);
  if (!(await confirmDialog('Change version', question, 'Change'))) return;
  mergeView(await invoke('server_change_version', { id, mcVersion }));
  SRV.jarMissing.delete(id);
  setStatus(t('{0} now uses Minecraft {1}', values));
  if (SRV.open === id || SRV.open === null) renderServers();
}

function versionPanel(server) {
  const select = fillSelect(el('select', { title: t('Minecraft version') }), [['', t('Loading…')]]);
  const change = button(t('Change version'), '', () => changeVersion(server, select.value), true);
  loadVersions(server.software).then(
    (versions) => {
      const options = versions.map((version) => [version, version]);
      fillSelect(select, options, server.mcVersion);
      change.disabled = versions.length === 0;
    },
    (error) => fillSelect(select, [['', tr(String(error))]]),
  );
  const note = t(
    'Worlds and settings stay. Back up your world first: going back to an older version can damage it.',
  );
  return panel(t('Minecraft version'), noteEl(note), box('actions', select, change));
}

async function deleteServer({ id, name, state }) {
  if (state !== 'stopped') return showError('Stop the server first');
  const question = t('Delete "{0}" with its world and all files? This cannot be undone.', [name]);
  if (!(await confirmDialog('Delete server', question, 'Delete'))) return;
  await invoke('server_delete', { id });
  SRV.list = SRV.list.filter((other) => other.id !== id);
  setStatus(t('Deleted "{0}"', [name]));
  renderServers();
}

const deletePanel = (server) =>
  panel(
    t('Delete'),
    noteEl(t('Deletes the server with its world and all files for good.')),
    box(
      'actions',
      button(t('Delete server'), 'danger', () => deleteServer(server)),
    ),
  );

export async function renderServerSettings(server, content) {
  const [stored, limit] = await Promise.all([
    invoke('server_properties', { id: server.id }).catch(() => ({})),
    memoryLimit(),
  ]);
  if (!content.isConnected) return;
  fill(content, settingsForm(server, stored, limit), versionPanel(server), deletePanel(server));
}
