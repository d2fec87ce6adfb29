import { invoke } from '../../core/bridge.js';
import { showError } from '../../core/status.js';
import { openServer } from './navigation.js';
import { SRV, takesCommands } from './state.js';

async function start({ id, eula }) {
  if (!eula) {
    if (SRV.open !== id) await openServer(id);
    return showError('Accept the Minecraft EULA first');
  }
  try {
    await invoke('server_start', { id });
    SRV.jarMissing.delete(id);
  } catch (error) {
    if (String(error).startsWith('server.jar is missing')) SRV.jarMissing.add(id);
    showError(error);
  }
}

/** Starts a stopped server, or stops one that is up. */
export async function srvToggle(server) {
  if (server.state === 'stopped') await start(server);
  else if (takesCommands(server)) await invoke('server_stop', { id: server.id });
}
