import { standInJar } from '../jars.js';
import { sha1 } from '../services.js';
import { unzip, zip } from '../zip.js';
import { mavenPath } from './game.js';

export const FABRIC_META = 'https://meta.fabricmc.net/v2';
export const QUILT_META = 'https://meta.quiltmc.org/v3';
export const FORGE_FILES = 'https://files.minecraftforge.net/net/minecraftforge/forge';
export const NEOFORGE_VERSIONS =
  'https://maven.neoforged.net/api/maven/versions/releases/net/neoforged/neoforge';

export const FORGE_MAVEN = 'https://maven.minecraftforge.net/net/minecraftforge/forge';
export const NEOFORGE_MAVEN = 'https://maven.neoforged.net/releases/net/neoforged';
export const FABRIC_MAVEN = 'https://maven.fabricmc.net';

/** An installer that a real JVM runs: it writes `profile`, and the libraries that have no address. */
export function installerJar(profile) {
  const text = JSON.stringify(profile);
  const made = profile.libraries
    .map((library) => library.downloads?.artifact)
    .filter((artifact) => artifact?.url === '')
    .map(({ path }) => [`data/libraries/${path}`, zip({ 'made.txt': path })]);
  return zip({
    ...unzip(standInJar('StandInInstaller')),
    'install_profile.json': '{"spec":1}',
    'version.json': text,
    [`data/versions/${profile.id}/${profile.id}.json`]: text,
    ...Object.fromEntries(made),
  });
}

const fabricProfile = (loader, game, version) => ({
  id: `${loader}-loader-${version}-${game}`,
  mainClass: 'StandInGame',
  arguments: { game: [], jvm: [`-Dloader=${loader}`] },
  libraries: [`net.fabricmc:${loader}-loader:${version}`, 'org.ow2.asm:asm:9.7.1'].map((name) => ({
    name,
    url: `${FABRIC_MAVEN}/`,
  })),
});

function forgeProfile(artifact, version) {
  const name = `net.minecraftforge:${artifact}:${version}:client`;
  return {
    id: `${artifact}${version}`,
    mainClass: 'StandInGame',
    logging: {},
    arguments: { game: ['--launchTarget', 'client'], jvm: ['-DignoreList=${version_name}.jar'] },
    libraries: [{ name, downloads: { artifact: { path: mavenPath(name), url: '' } } }],
  };
}

/** The services of the four mod loaders. A test may change the lists at any time. Every build installs, and runs the stand-in game. */
export class FakeLoaders {
  fabric = {
    games: ['26.1.2', '26.1', '1.21.1', '1.21', '1.20.1'],
    loaders: [
      { version: '0.17.0', stable: false },
      { version: '0.16.10', stable: true },
      { version: '0.15.0', stable: false },
    ],
    installers: [{ version: '1.0.1', stable: true }],
  };

  quilt = {
    games: ['1.21.1', '1.20.1'],
    loaders: [{ version: '0.30.0-beta.1' }, { version: '0.29.2' }, { version: '0.29.1' }],
  };

  forge = {
    builds: {
      '1.7.10': ['1.7.10-10.13.4.1614-1.7.10'],
      '1.20.1': ['1.20.1-47.0.1', '1.20.1-47.4.10', '1.20.1-47.4.12'],
      '1.21.1': ['1.21.1-52.0.1', '1.21.1-52.1.0'],
    },
    promos: {
      '1.7.10-recommended': '10.13.4.1614',
      '1.20.1-latest': '47.4.12',
      '1.20.1-recommended': '47.4.10',
      '1.21.1-latest': '52.1.0',
    },
  };

  neoforge = {
    versions: [
      '21.1.1',
      '21.0.5',
      '21.1.200',
      '21.1.201-beta',
      '21.10.1',
      '26.1.0.0-alpha.1+snapshot-1',
      '26.1.2.7-beta',
    ],
  };

  constructor(services) {
    this.services = services;
    this.#serveMeta(FABRIC_META, 'fabric');
    this.#serveMeta(QUILT_META, 'quilt');
    services.get(`${FORGE_FILES}/maven-metadata.json`, () => this.forge.builds);
    services.get(`${FORGE_FILES}/promotions_slim.json`, () => ({ promos: this.forge.promos }));
    services.get(NEOFORGE_VERSIONS, () => ({ isSnapshot: false, ...this.neoforge }));
    services.get(new RegExp(`^${FABRIC_MAVEN}/(.+)$`), ({ match }) =>
      zip({ 'name.txt': match[1] }),
    );
    this.#serveInstallers();
  }

  /** Offers `jar` as Fabric's server launcher, with the lists from which its address is made. */
  serveFabricServer(jar) {
    const versions = `${FABRIC_META}/versions`;
    this.services.get(`${versions}/loader`, () => this.fabric.loaders);
    this.services.get(`${versions}/installer`, () => this.fabric.installers);
    this.services.get(new RegExp(`^${versions}/loader(/[^/]+){3}/server/jar$`), jar);
  }

  #serveInstallers() {
    const repository = `(?:${FORGE_MAVEN}|${NEOFORGE_MAVEN}/\\w+)`;
    const address = new RegExp(`^${repository}/([^/]+)/(\\w+)-\\1-installer\\.jar(\\.sha1)?$`);
    this.services.get(address, ({ match: [, version, artifact, wantsDigest] }) => {
      const jar = installerJar(forgeProfile(artifact, decodeURIComponent(version)));
      return wantsDigest ? sha1(jar) : jar;
    });
  }

  #serveMeta(base, name) {
    this.services.get(`${base}/versions/game`, () =>
      this[name].games.map((version) => ({ version, stable: true })),
    );
    this.services.get(new RegExp(`^${base}/versions/loader/([^/]+)$`), ({ match }) => {
      const { games, loaders } = this[name];
      return games.includes(decodeURIComponent(match[1]))
        ? loaders.map((loader) => ({ loader }))
        : [];
    });
    this.services.get(
      new RegExp(`^${base}/versions/loader/([^/]+)/([^/]+)/profile/json$`),
      ({ match }) => fabricProfile(name, ...match.slice(1).map(decodeURIComponent)),
    );
  }
}
