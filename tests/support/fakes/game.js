import { sha1 } from '../services.js';

export const MANIFEST_URL = 'https://piston-meta.mojang.com/mc/game/version_manifest_v2.json';

/** The releases that the manifest lists from the start, the newest first. */
export const RELEASES = ['26.1.2', '26.1', '1.21.1', '1.21', '1.20.1', '1.7.10'];
export const SNAPSHOT = '26w14a';

/** The game vendor's download services. */
export class FakeGame {
  /** The entries of the manifest. */
  versions = [];

  constructor(services) {
    this.services = services;
    this.publish({ id: 'b1.7.3', type: 'old_beta' });
    for (const id of [...RELEASES].reverse()) this.publish({ id, type: 'release' });
    this.publish({ id: SNAPSHOT, type: 'snapshot' });
    const newest = (wanted) => this.versions.find(({ type }) => type === wanted)?.id ?? '';
    services.get(MANIFEST_URL, () => ({
      latest: { release: newest('release'), snapshot: newest('snapshot') },
      versions: this.versions,
    }));
  }

  /** Serves a version document and lists it: in the place of the same id, or else first. */
  publish(document) {
    const { id, type = 'release' } = document;
    const text = JSON.stringify(document);
    const url = `https://piston-meta.mojang.com/v1/packages/${sha1(text)}/${encodeURIComponent(id)}.json`;
    this.services.get(url, text);
    const entry = { id, type, url, sha1: sha1(text), complianceLevel: 1 };
    const index = this.versions.findIndex((other) => other.id === id);
    if (index < 0) this.versions.unshift(entry);
    else this.versions[index] = entry;
    return entry;
  }
}
