import { once } from 'node:events';
import http from 'node:http';
import { text } from 'node:stream/consumers';

import bundled from 'playwright-core/lib/utilsBundle';

import { waitFor, within } from './wait.js';

// Every process has a loopback address of its own, and ports below those that the system hands out.
const HOST = [127, 1 + (process.pid >> 16), (process.pid >> 8) & 255, process.pid & 255].join('.');
let nextPort = 20_000;

/** An address that nothing else on this computer uses. */
export const freeAddress = () => `${HOST}:${nextPort++}`;

/** What makes a WebKitGTK program offer its pages at `address`. */
export const inspectorEnvironment = (address) => ({
  WEBKIT_INSPECTOR_HTTP_SERVER: address,
  no_proxy: HOST,
});

async function socketPath(address) {
  const [response] = await once(http.get(`http://${address}/`), 'response');
  return /\/socket\/\d+\/\d+\/WebPage/.exec(await text(response))?.[0];
}

/** Runs scripts in a WebKitGTK page whose program has the `inspectorEnvironment`. */
export class Inspector {
  /** The errors that the page's console has shown. */
  errors = [];
  #socket;
  #target;
  #pending = new Map();
  #nextId = 1;

  /** `check` may throw to give up waiting. */
  static async connect(address, check = () => {}) {
    const path = await waitFor(() => {
      check();
      return socketPath(address).catch(() => null);
    }, 'the inspector');
    const inspector = new Inspector(new bundled.ws(`ws://${address}${path}`));
    await waitFor(() => inspector.#target, 'the page');
    await inspector.#send('Console.enable');
    return inspector;
  }

  constructor(socket) {
    this.#socket = socket;
    socket.on('message', (message) => this.#receive(JSON.parse(message))).on('error', () => {});
    socket.on('close', () => {
      for (const settle of this.#pending.values())
        settle({ error: new Error('the page has gone') });
    });
  }

  /** Calls a function in the page. Its arguments and its result, which is awaited, are JSON. */
  async evaluate(action, ...args) {
    const expression = `(async () => (${action})(...${JSON.stringify(args)}))().then(
      (value) => JSON.stringify({ value }), (error) => JSON.stringify({ error: String(error) }))`;
    const promise = await this.#send('Runtime.evaluate', { expression });
    const outcome = await this.#send('Runtime.awaitPromise', {
      promiseObjectId: promise.result.objectId,
      returnByValue: true,
    });
    const { value, error } = JSON.parse(outcome.result.value);
    if (error !== undefined) throw new Error(error);
    return value;
  }

  /** Collects the page's garbage, as far as the engine can. */
  collectGarbage() {
    return this.#send('Heap.gc');
  }

  close() {
    this.#socket.terminate();
  }

  async #send(method, params = {}) {
    const id = this.#nextId++;
    const message = JSON.stringify({ id, method, params });
    const envelope = { targetId: this.#target, message };
    this.#socket.send(
      JSON.stringify({
        id: this.#nextId++,
        method: 'Target.sendMessageToTarget',
        params: envelope,
      }),
    );
    const answer = new Promise((resolve) => this.#pending.set(id, resolve));
    const { result, error } = await within(answer, `${method} in the page`);
    if (error) throw new Error(error.message);
    return result;
  }

  #receive(message) {
    const { id, method, params } = message;
    if (method === 'Target.targetCreated' && params.targetInfo.type === 'page')
      this.#target = params.targetInfo.targetId;
    if (method === 'Target.dispatchMessageFromTarget') this.#receive(JSON.parse(params.message));
    if (method === 'Console.messageAdded' && params.message.level === 'error')
      this.errors.push(params.message);
    this.#pending.get(id)?.(message);
    this.#pending.delete(id);
  }
}
