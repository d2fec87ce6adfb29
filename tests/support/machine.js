import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { Backend, projectDir } from './backend.js';
import { authorityFile } from './certificates.js';
import { Services } from './services.js';

/** Real documents of the outside services. The tests that read them are skipped where they are missing. */
export const samplesDir = path.join(projectDir, '../shared/samples');
export const needsSamples = { skip: !fs.existsSync(samplesDir) && 'there are no sample documents' };

/** A folder, with the file operations that tests need. */
export class Folder {
  constructor(root) {
    this.root = root;
  }

  path(relative = '') {
    return path.join(this.root, relative);
  }

  folder(relative) {
    return new Folder(this.path(relative));
  }

  /** Writes a text, a Buffer or a JSON value, creating missing folders. Gives the file's path. */
  write(relative, content = '', options = {}) {
    const file = this.path(relative);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    const isRaw = typeof content === 'string' || Buffer.isBuffer(content);
    fs.writeFileSync(file, isRaw ? content : JSON.stringify(content), options);
    return file;
  }

  writeAll(files) {
    for (const [relative, content] of Object.entries(files)) this.write(relative, content);
  }

  bytes(relative) {
    return fs.readFileSync(this.path(relative));
  }

  read(relative) {
    return this.bytes(relative).toString();
  }

  json(relative) {
    return JSON.parse(this.read(relative));
  }

  exists(relative = '') {
    return fs.existsSync(this.path(relative));
  }

  /** The sorted names in a folder; none when it is missing. */
  list(relative = '') {
    return this.exists(relative) ? fs.readdirSync(this.path(relative)).sort() : [];
  }

  /** The sorted relative paths of everything below that is not a folder. */
  files(relative = '') {
    return this.list(relative).flatMap((name) => {
      const entry = path.join(relative, name);
      return fs.lstatSync(this.path(entry)).isDirectory() ? this.files(entry) : [entry];
    });
  }
}

/** One user's computer for one test: an empty home, stand-in programs and the fake internet. */
export class Machine {
  #cleanUps = [];

  static async start(t, serviceOptions) {
    const machine = new Machine(await Services.start(serviceOptions));
    t.after(() => machine.#cleanUp());
    return machine;
  }

  constructor(services) {
    const root = new Folder(fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-test-')));
    this.onEnd(() => fs.rmSync(root.path(), { recursive: true, force: true, maxRetries: 5 }));
    this.onEnd(() => services.close());
    this.services = services;
    this.bin = root.folder('bin');
    this.tmp = root.folder('tmp');
    /** For the sockets of the desktop's services. */
    this.runtime = root.folder('run');
    // The space is deliberate: no path may be split at one.
    this.home = root.folder('user home');
    this.data = this.home.folder('.local/share/Orvel');
    this.config = this.home.folder('.config/app.orvel.Launcher');
    this.local = this.home.folder('.local/share/app.orvel.Launcher');
    for (const folder of [this.bin, this.tmp, this.home]) fs.mkdirSync(folder.path());
    this.env = {
      HOME: this.home.path(),
      TMPDIR: this.tmp.path(),
      PATH: `${this.bin.path()}:/usr/bin:/bin`,
      LANG: 'C.UTF-8',
      https_proxy: services.proxyUrl,
      http_proxy: services.proxyUrl,
      SSL_CERT_FILE: authorityFile,
    };
    this.standIn('xdg-open', `printf '%s\\n' "$@" >> "$0.log"`);
  }

  /** Puts a shell script first on PATH, and gives its path. */
  standIn(name, script) {
    return this.bin.write(name, `#!/bin/sh\n${script}\n`, { mode: 0o755 });
  }

  /** What the launcher has handed to the desktop to open. */
  get opened() {
    return this.bin.exists('xdg-open.log')
      ? this.bin.read('xdg-open.log').trimEnd().split('\n')
      : [];
  }

  /** Starts a backend with `env` as it is now. The test fails unless it exits cleanly. */
  startBackend(program, wrapper) {
    const backend = new Backend(this.env, program, wrapper);
    this.onEnd(() => backend.close());
    return backend;
  }

  /** Registers a clean-up. They run in reverse order, all of them, whatever fails. */
  onEnd(cleanUp) {
    this.#cleanUps.unshift(cleanUp);
  }

  async #cleanUp() {
    const failures = [];
    for (const cleanUp of this.#cleanUps)
      await Promise.resolve()
        .then(cleanUp)
        .catch((error) => failures.push(error));
    if (failures.length > 0) throw failures[0];
  }
}

/** The usual beginning of a command test. */
export async function start(t) {
  const machine = await Machine.start(t);
  return { machine, services: machine.services, backend: machine.startBackend() };
}

/** Whether a process exists and is no zombie. */
export function isRunning(pid) {
  try {
    return !/\) Z /.test(fs.readFileSync(`/proc/${pid}/stat`, 'utf8'));
  } catch {
    return false;
  }
}

/** The ids of a process's children, their children and so on. */
export function descendants(pid) {
  const listed = execFileSync('ps', ['-e', '-o', 'ppid=,pid='], { encoding: 'utf8' });
  const pairs = [...listed.matchAll(/(\d+) +(\d+)/g)].map((pair) => pair.slice(1).map(Number));
  const below = (id) =>
    pairs.flatMap(([parent, child]) => (parent === id ? [child, ...below(child)] : []));
  return below(pid);
}
