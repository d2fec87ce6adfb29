import { invoke } from '../../core/bridge.js';
import { clamp } from '../../core/values.js';

export const SRV = {
  /** The backend's views, with their `status` as `state`. */
  list: [],
  software: [],
  /** By software id. */
  versions: new Map(),
  /** The id of the server whose page shows, or null for the list. */
  open: null,
  tab: 'console',
  /** By server id: the latest { state, players }. */
  live: new Map(),
  /** By server id: { done, total, label }. */
  progress: new Map(),
  /** The servers being created: { name }, and `id` once the backend has told it. */
  creating: [],
  /** The ids of the servers that would not start for lack of their jar. */
  jarMissing: new Set(),
  /** The address in the local network; null when there is none, undefined until asked. */
  ip: undefined,
  /** The commands sent since the page was opened, and the one that the arrow keys have reached. */
  history: [],
  historyAt: -1,
  /** By project id: the version that the last check of this page offered. */
  updates: new Map(),
  /** What events may ask of the screen that shows. Each drawing starts it afresh. */
  ui: {},
};

export const serverById = (id) => SRV.list.find((server) => server.id === id);

/**
 * Brings a listed record up to date with a view, or makes a new one. Events have the last word on
 * the state: an answer may have been on its way while they arrived.
 */
export const mergeView = ({ status, ...view }) =>
  Object.assign(serverById(view.id) ?? {}, view, { state: status }, SRV.live.get(view.id));

export async function loadList() {
  SRV.list = (await invoke('server_list')).map(mergeView);
}

export async function loadCatalogue() {
  if (SRV.software.length === 0) SRV.software = await invoke('server_software');
}

export async function loadVersions(software) {
  if (!SRV.versions.has(software))
    SRV.versions.set(software, await invoke('server_versions', { software }));
  return SRV.versions.get(software);
}

export const softwareById = (id) =>
  SRV.software.find((entry) => entry.id === id) ?? { label: id, description: '', kind: '' };

/** "plugins", "mods" or the empty text. */
export const contentKind = (server) => softwareById(server.software).kind;
export const takesCommands = ({ state }) => state === 'running' || state === 'starting';
export const isDownloading = ({ state }) => state === 'installing' || state === 'preparing';

/** The most that the sliders offer, in MB: 2 GB stay for everything else. */
export async function memoryLimit() {
  const installed = await invoke('system_memory_mb').catch(() => 8192);
  return clamp(Math.floor((installed - 2048) / 256) * 256, 1024, 32768);
}
