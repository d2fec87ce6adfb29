export const FABRIC_META = 'https://meta.fabricmc.net/v2';
export const QUILT_META = 'https://meta.quiltmc.org/v3';
export const FORGE_FILES = 'https://files.minecraftforge.net/net/minecraftforge/forge';
export const NEOFORGE_VERSIONS =
  'https://maven.neoforged.net/api/maven/versions/releases/net/neoforged/neoforge';

/** The services of the four mod loaders. A test may change the lists at any time. */
export class FakeLoaders {
  fabric = {
    games: ['26.1.2', '26.1', '1.21.1', '1.21', '1.20.1'],
    loaders: [
      { version: '0.17.0', stable: false },
      { version: '0.16.10', stable: true },
      { version: '0.15.0', stable: false },
    ],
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
    this.#serveMeta(FABRIC_META, () => this.fabric);
    this.#serveMeta(QUILT_META, () => this.quilt);
    services.get(`${FORGE_FILES}/maven-metadata.json`, () => this.forge.builds);
    services.get(`${FORGE_FILES}/promotions_slim.json`, () => ({ promos: this.forge.promos }));
    services.get(NEOFORGE_VERSIONS, () => ({ isSnapshot: false, ...this.neoforge }));
  }

  #serveMeta(base, lists) {
    this.services.get(`${base}/versions/game`, () =>
      lists().games.map((version) => ({ version, stable: true })),
    );
    this.services.get(new RegExp(`^${base}/versions/loader/([^/]+)$`), ({ match }) => {
      const { games, loaders } = lists();
      return games.includes(decodeURIComponent(match[1]))
        ? loaders.map((loader) => ({ loader }))
        : [];
    });
  }
}
