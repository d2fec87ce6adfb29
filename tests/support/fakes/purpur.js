import { digest } from '../services.js';

export const PURPUR_API = 'https://api.purpurmc.org/v2/purpur';

/** Purpur's download service. Every version has the same latest build. */
export class FakePurpur {
  versions = ['1.20.1', '1.21', '1.21.1'];
  latest = '2329';

  constructor(services, jar) {
    this.md5 = digest('md5', jar);
    const version = `^${PURPUR_API}/[^/]+`;
    services.get(PURPUR_API, () => ({ project: 'purpur', versions: this.versions }));
    services.get(new RegExp(`${version}$`), () => ({ builds: { latest: this.latest } }));
    services.get(new RegExp(`${version}/\\d+$`), () => ({ md5: this.md5 }));
    services.get(new RegExp(`${version}/\\d+/download$`), jar);
  }
}
