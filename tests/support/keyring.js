import { spawnSync } from 'node:child_process';

import { startBus, startDaemon } from './bus.js';
import { waitFor } from './wait.js';

/** A real, unlocked keyring on the machine's session bus. Start it before the backend. */
export class Keyring {
  static async start(machine) {
    await startBus(machine);
    const keyring = new Keyring(machine);
    await waitFor(() => keyring.#isReady(), 'the keyring');
    return keyring;
  }

  constructor(machine) {
    const home = machine.runtime.path();
    this.env = { ...machine.env, HOME: home, XDG_RUNTIME_DIR: home };
    const args = ['--foreground', '--unlock', '--components=secrets'];
    this.daemon = startDaemon(machine, 'gnome-keyring-daemon', args, this.env);
    this.daemon.stdin.end('password');
  }

  /** The launcher's entries: an object from name to secret. */
  entries() {
    // The tool prints secrets and attributes on different streams.
    const found = this.#run('sh', ['-c', 'secret-tool search --all service Orvel 2>&1']).stdout;
    const values = (key) =>
      [...found.matchAll(new RegExp(`^${key} = (.*)$`, 'gm'))].map((m) => m[1]);
    const secrets = values('secret');
    return Object.fromEntries(values('attribute.username').map((name, i) => [name, secrets[i]]));
  }

  set(name, secret) {
    const args = ['store', '--label', name, 'service', 'Orvel', 'username', name];
    const { status, stderr } = this.#run('secret-tool', args, secret);
    if (status !== 0) throw new Error(stderr);
  }

  /** The token whose pieces stand under `key`, if any. */
  token(key) {
    const entries = this.entries();
    const length = entries[`${key}-count`];
    return length && Array.from({ length }, (_, i) => entries[`${key}-${i}`]).join('');
  }

  #isReady() {
    const { stdout } = this.#run('dbus-send', [
      '--print-reply',
      '--dest=org.freedesktop.secrets',
      '/org/freedesktop/secrets',
      'org.freedesktop.Secret.Service.ReadAlias',
      'string:default',
    ]);
    return stdout.includes('/collection/');
  }

  #run(program, args, input) {
    return spawnSync(program, args, { env: this.env, input, encoding: 'utf8' });
  }
}
