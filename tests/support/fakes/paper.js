import { digest } from '../services.js';

export const PAPER_API = 'https://fill.papermc.io/v3/projects';

/** PaperMC's download service, for Paper and Folia. Every version has the same builds. */
export class FakePaper {
  versions = { '1.20': ['1.20.1'], 1.21: ['1.21', '1.21.1-rc1', '1.21.1'] };
  builds = [
    { id: 12, channel: 'BETA' },
    { id: 11, channel: 'STABLE' },
    { id: 10, channel: 'STABLE' },
  ];

  constructor(services, jar) {
    const files = 'https://fill-data.papermc.io/v1/objects';
    const sha256 = digest('sha256', jar);
    const project = `^${PAPER_API}/(paper|folia)`;
    services.get(new RegExp(`${project}$`), () => ({ versions: this.versions }));
    services.get(new RegExp(`${project}/versions/([^/]+)/builds$`), ({ match }) =>
      this.builds.map((build) => {
        const url = `${files}/${sha256}/${match[1]}-${match[2]}-${build.id}.jar`;
        return { downloads: { 'server:default': { url, checksums: { sha256 } } }, ...build };
      }),
    );
    services.get(new RegExp(`^${files}/`), jar);
  }
}
