import { standInJar } from '../jars.js';
import { sha1 } from '../services.js';
import { zip } from '../zip.js';

export const MANIFEST_URL = 'https://piston-meta.mojang.com/mc/game/version_manifest_v2.json';

/** The releases that the manifest lists from the start, the newest first. */
export const RELEASES = ['26.1.2', '26.1', '1.21.1', '1.21', '1.20.1', '1.7.10'];
export const SNAPSHOT = '26w14a';

export const LIBRARY_HOST = 'https://libraries.minecraft.net';
export const assetUrl = (hash) =>
  `https://resources.download.minecraft.net/${hash.slice(0, 2)}/${hash}`;

/** The relative path of "group:artifact:version[:classifier]". */
export function mavenPath(name) {
  const [group, artifact, ...rest] = name.split(':');
  return `${group.replaceAll('.', '/')}/${artifact}/${rest[0]}/${[artifact, ...rest].join('-')}.jar`;
}

const ARGUMENTS = {
  jvm: ['-Djava.library.path=${natives_directory}', '-cp', '${classpath}'],
  game: [
    ...['--username', '${auth_player_name}', '--uuid', '${auth_uuid}'],
    ...['--accessToken', '${auth_access_token}', '--userType', '${user_type}'],
    ...['--version', '${version_name}', '--gameDir', '${game_directory}'],
    {
      rules: [{ action: 'allow', features: { is_quick_play_singleplayer: true } }],
      value: ['--quickPlaySingleplayer', '${quickPlaySingleplayer}'],
    },
  ],
};

const ASSETS = { 'sounds/step.ogg': 'step', 'sounds/walk.ogg': 'step', 'lang/de.json': '{}' };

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

  /** Serves a file, and gives the { sha1, size, url } by which documents name it. */
  file(name, bytes) {
    const url = `https://piston-data.mojang.com/v1/objects/${sha1(bytes)}/${name}`;
    this.services.get(url, bytes);
    return { sha1: sha1(bytes), size: Buffer.byteLength(bytes), url };
  }

  /** Serves a jar, and gives the artifact that names it. */
  artifact(name, jar = zip({ 'name.txt': name })) {
    return { path: mavenPath(name), ...this.file('library.jar', jar) };
  }

  /** Serves a library, and gives its entry for a document. */
  library(name, fields = {}) {
    return { name, downloads: { artifact: this.artifact(name) }, ...fields };
  }

  /** Serves { name: content } with an index that has `marks`, and gives the reference to that. */
  assetIndex(id, assets = ASSETS, marks = {}) {
    const objects = {};
    for (const [name, content] of Object.entries(assets)) {
      objects[name] = { hash: sha1(content), size: content.length };
      this.services.get(assetUrl(objects[name].hash), content);
    }
    return { id, ...this.file('index.json', JSON.stringify({ ...marks, objects })) };
  }

  /** Publishes a version that installs and runs the stand-in game, and gives its document. */
  publishPlayable(id, fields = {}) {
    const document = {
      id,
      type: 'release',
      mainClass: 'StandInGame',
      arguments: ARGUMENTS,
      assets: '17',
      assetIndex: this.assetIndex('17'),
      downloads: { client: this.file('client.jar', standInJar('StandInGame')) },
      javaVersion: { component: 'java-runtime-gamma', majorVersion: 17 },
      libraries: [this.library('org.ow2.asm:asm:9.3'), this.library('org.lwjgl:lwjgl:3.3.3')],
      logging: {
        client: {
          argument: '-Dlog4j.configurationFile=${path}',
          file: { id: 'client-1.12.xml', ...this.file('client-1.12.xml', '<Configuration/>') },
        },
      },
      ...fields,
    };
    this.publish(document);
    return document;
  }
}
