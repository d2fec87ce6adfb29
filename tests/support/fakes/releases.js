import { execFileSync } from 'node:child_process';

const ENDPOINT = 'https://updates.example/latest.json';
const DOWNLOAD = 'https://updates.example/orvel';

/** A key pair of the real minisign tool. */
export class SigningKey {
  constructor(machine, name) {
    this.folder = machine.tmp.folder(name);
    this.folder.write('content');
    this.#run('-G', '-W', '-p', 'public', '-s', 'secret');
    /** As a build is given it. */
    this.publicKey = this.folder.bytes('public').toString('base64');
  }

  /** The text of the signature file. */
  sign(content, ...options) {
    this.folder.write('content', content);
    this.#run('-S', '-s', 'secret', '-m', 'content', ...options);
    return this.folder.read('content.minisig');
  }

  #run(...args) {
    execFileSync('minisign', args, { cwd: this.folder.path(), stdio: 'pipe' });
  }
}

/** The host from which the launcher updates itself. */
export class FakeReleases {
  endpoint = ENDPOINT;

  constructor(machine) {
    this.services = machine.services;
    this.key = new SigningKey(machine, 'release-key');
  }

  /** `program` is signed with the host's key and served, unless `signature` or `served` say else. */
  publish(program, options = {}) {
    const { version = '99.0.0', notes = 'Faster.', url = DOWNLOAD, served = program } = options;
    const signature = Buffer.from(options.signature ?? this.key.sign(program)).toString('base64');
    const build = { url, signature };
    this.services.get(url, served);
    this.services.get(ENDPOINT, {
      version,
      notes,
      pub_date: '2026-01-01T00:00:00Z',
      platforms: { 'linux-x86_64': build, 'linux-aarch64': build },
    });
  }
}
