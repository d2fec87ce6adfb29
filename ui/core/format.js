import { locale } from './i18n.js';

export const LOADER_NAMES = {
  vanilla: 'Vanilla',
  fabric: 'Fabric',
  quilt: 'Quilt',
  forge: 'Forge',
  neoforge: 'NeoForge',
};

export const loaderName = (loader) =>
  Object.hasOwn(LOADER_NAMES, loader) ? LOADER_NAMES[loader] : loader;

/** "Fabric 0.16.9", or the name alone when no version is pinned. */
export const loaderLabel = ({ loader, loader_version: version }) =>
  loader !== 'vanilla' && version ? `${loaderName(loader)} ${version}` : loaderName(loader);

/** An instance as an option of a select: its id, and "Survival · 1.21.1 · Fabric". */
export const instanceOption = ({ id, name, mc_version: version, loader }) => [
  id,
  [name, version, loaderName(loader)].join(' · '),
];

/** "2h 5m" or "5m"; the empty text for no time at all. */
export function fmtPlaytime(secs) {
  if (!secs) return '';
  const hours = Math.floor(secs / 3600);
  const minutes = Math.floor((secs % 3600) / 60);
  return hours ? `${hours}h ${minutes}m` : `${Math.max(1, minutes)}m`;
}

/** The same, with "0m" for no time at all. */
export const fmtDur = (secs) => fmtPlaytime(secs) || '0m';

/** "999", "1.5k", "2.3M". The unit follows the rounded number: 999,950 is "1.0M". */
export function fmtCount(count) {
  const thousands = (count / 1e3).toFixed(1);
  if (Number(thousands) >= 1e3) return `${(count / 1e6).toFixed(1)}M`;
  return count >= 1e3 ? `${thousands}k` : String(count);
}

/** "512 B", "12 KB", "3.4 MB". */
export function fmtSize(bytes) {
  if (bytes >= 1024 ** 2) return `${(bytes / 1024 ** 2).toFixed(1)} MB`;
  return bytes >= 1024 ? `${Math.round(bytes / 1024)} KB` : `${bytes} B`;
}

export const fmtDate = (unixSeconds) => new Date(unixSeconds * 1000).toLocaleDateString(locale());
export const fmtDateTime = (unixSeconds) => new Date(unixSeconds * 1000).toLocaleString(locale());

/** The letter that stands in for a missing picture. */
export const initial = (name) => ([...name][0] ?? '?').toUpperCase();
