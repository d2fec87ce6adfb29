import { randomInt } from 'node:crypto';
import { once } from 'node:events';
import net from 'node:net';

import { fakeAdoptium, javaScript } from './fakes/adoptium.js';
import { FakeGame } from './fakes/game.js';
import { FakeLoaders } from './fakes/loaders.js';
import { FakePaper } from './fakes/paper.js';
import { FakePurpur } from './fakes/purpur.js';
import { standInJar } from './jars.js';
import { Machine } from './machine.js';
import { sha1 } from './services.js';
import { waitFor } from './wait.js';

export const VANILLA_JAR_URL = 'https://piston-data.mojang.com/v1/objects/server.jar';

/** Has every publisher offer the stand-in server, and gives the machine a Java 21 to run it. */
export function offerServers(machine) {
  const { services } = machine;
  const jar = standInJar('StandInServer');
  const game = new FakeGame(services);
  const downloads = { server: { url: VANILLA_JAR_URL, sha1: sha1(jar) } };
  for (const id of ['1.21', '1.21.1'])
    game.publish({ id, downloads, javaVersion: { majorVersion: 21 } });
  services.get(VANILLA_JAR_URL, jar);
  const loaders = new FakeLoaders(services);
  loaders.serveFabricServer(jar);
  machine.standIn('java', javaScript(21));
  return {
    jar,
    game,
    loaders,
    paper: new FakePaper(services, jar),
    purpur: new FakePurpur(services, jar),
    adoptium: fakeAdoptium(services),
  };
}

/**
 * A port that nothing uses. Tests run side by side, so none may rely on the usual one, nor on the
 * range from which the system gives ports to every new connection.
 */
export async function freePort() {
  const port = randomInt(10_000, 25_000);
  const listener = net.createServer().listen(port);
  if (!(await once(listener, 'listening').catch(() => false))) return freePort();
  await once(listener.close(), 'close');
  return port;
}

/** One server of a backend, for brevity: every call carries its id. */
export class HostedServer {
  static async create(machine, backend, fields = {}) {
    const wanted = { name: 'Home', software: 'paper', mcVersion: '1.21.1', memoryMb: 512 };
    const view = await backend.call('server_create', { ...wanted, ...fields });
    return new HostedServer(machine, backend, view);
  }

  constructor(machine, backend, view) {
    Object.assign(this, { backend, view, id: view.id });
    this.folder = machine.local.folder(`servers/${view.id}`);
    this.data = this.folder.folder('data');
  }

  call(command, args) {
    return this.backend.call(`server_${command}`, { id: this.id, ...args });
  }

  error(command, args) {
    return this.backend.error(`server_${command}`, { id: this.id, ...args });
  }

  events(name) {
    return this.backend.payloads(`server-${name}`).filter(({ id }) => id === this.id);
  }

  /** Resolves with the latest `server-status` once it has this state. */
  async reaches(state) {
    const latest = () => this.events('status').at(-1);
    await waitFor(() => latest().state === state, `the state ${state}`);
    return latest();
  }

  /** Resolves with the match of the first console line, past or future, that matches. */
  async logs(pattern) {
    const matches = () => this.events('log').find(({ line }) => pattern.test(line));
    return pattern.exec((await waitFor(matches, `a line like ${pattern}`)).line);
  }

  /** Accepts the EULA and moves the server to a port of its own. */
  async prepare() {
    this.port = await freePort();
    await this.call('eula', { accept: true });
    await this.call('set_properties', { values: { 'server-port': String(this.port) } });
    return this;
  }

  async run() {
    await this.call('start');
    await this.reaches('running');
    return this;
  }

  type(line) {
    return this.call('command', { line });
  }

  /** Has the stand-in print exactly these bytes. */
  print(bytes) {
    return this.type(`print ${Buffer.from(bytes).toString('base64')}`);
  }

  get pid() {
    return Number(this.data.read('pid'));
  }
}

/** The usual beginning of a test of server hosting. */
export async function startHosting(t) {
  const machine = await Machine.start(t);
  const offers = offerServers(machine);
  const backend = machine.startBackend();
  const create = (fields) => HostedServer.create(machine, backend, fields);
  return { machine, services: machine.services, backend, create, ...offers };
}
