import { createHash } from 'node:crypto';
import { once } from 'node:events';
import http from 'node:http';
import http2 from 'node:http2';
import { buffer } from 'node:stream/consumers';
import tls from 'node:tls';

import { secureContextFor } from './certificates.js';

export const digest = (algorithm, bytes) => createHash(algorithm).update(bytes).digest('hex');
export const sha1 = (bytes) => digest('sha1', bytes);

class Reply {
  constructor(status, body, headers) {
    Object.assign(this, { status, body, headers });
  }
}

/** An answer with a status or headers of its own. */
export const reply = (status, body = '', headers = {}) => new Reply(status, body, headers);

/** An answer that promises `body` and breaks off in the middle of it. */
export const cutShort = (body) => (_, response) => {
  response.writeHead(200, { 'content-length': Buffer.byteLength(body) });
  response.write(body.slice(0, body.length / 2), () => response.destroy());
};

/**
 * The whole internet, as a proxy on the loopback address that ends TLS itself. The fakes of the
 * real services (tests/support/fakes/) add their routes here; every other address answers 404.
 */
export class Services {
  /** Every request so far: { method, url, address, query, headers, body, json() }. */
  requests = [];
  #routes = [];
  #sockets = new Set();
  #offline = false;
  #proxy = http.createServer((request, response) => this.#serve(request.url, request, response));

  /** `protocol` "http/1.1" keeps the hosts from offering HTTP/2. */
  static async start({ protocol = 'h2' } = {}) {
    const services = new Services();
    await services.#listen(protocol);
    return services;
  }

  get proxyUrl() {
    return `http://127.0.0.1:${this.#proxy.address().port}`;
  }

  /**
   * Answers an address, given without its query, or the addresses that a RegExp matches. A later
   * route hides an earlier one. `answer` is a text, a Buffer, a JSON value or a `reply`, or a
   * function (request, response) that gives one, perhaps later, or writes the response itself and
   * gives nothing. `request.match` holds the RegExp's groups. Gives a function that removes the route.
   */
  route(method, address, answer) {
    const route = { method, address, answer };
    this.#routes.unshift(route);
    return () => (this.#routes = this.#routes.filter((other) => other !== route));
  }

  get(address, answer) {
    return this.route('GET', address, answer);
  }

  post(address, answer) {
    return this.route('POST', address, answer);
  }

  /** The requests whose address holds `part`. */
  requestsTo(part) {
    return this.requests.filter((request) => request.url.includes(part));
  }

  /** Pulls the cable, or plugs it back in. */
  set offline(offline) {
    this.#offline = offline;
    if (offline) for (const socket of this.#sockets) socket.destroy();
  }

  close() {
    this.offline = true;
    this.#proxy.close();
  }

  async #listen(protocol) {
    const hosts = http2.createSecureServer(
      {
        allowHTTP1: true,
        maxSessionMemory: 1000,
        SNICallback: (host, done) => done(null, secureContextFor(host)),
      },
      (request, response) => {
        const host = request.headers[':authority'] ?? request.headers.host;
        this.#serve(`https://${host}${request.url}`, request, response);
      },
    );
    if (protocol !== 'h2') tls.convertALPNProtocols([protocol], hosts);
    this.#proxy.on('connection', (socket) => {
      this.#sockets.add(socket);
      socket.on('close', () => this.#sockets.delete(socket)).on('error', () => {});
      if (this.#offline) socket.destroy();
    });
    this.#proxy.on('connect', (_, socket) => {
      socket.write('HTTP/1.1 200 Connection established\r\n\r\n', () =>
        hosts.emit('connection', socket),
      );
    });
    await once(this.#proxy.listen(0, '127.0.0.1'), 'listening');
  }

  async #serve(url, incoming, response) {
    const body = await buffer(incoming).catch(() => null);
    if (!body) return;
    const { method, headers } = incoming;
    const [address] = url.split('?');
    const query = Object.fromEntries(new URL(url).searchParams);
    const request = { method, url, address, query, headers, body, json: () => JSON.parse(body) };
    this.requests.push(request);

    const matches = (wanted) =>
      wanted instanceof RegExp ? (request.match = wanted.exec(address)) : wanted === address;
    let answer =
      this.#routes.find((route) => route.method === method && matches(route.address))?.answer ??
      reply(404);
    while (typeof answer === 'function') answer = await answer(request, response);
    if (answer !== undefined) send(response, answer instanceof Reply ? answer : reply(200, answer));
  }
}

function send(response, { status, body, headers }) {
  const bytes = Buffer.isBuffer(body)
    ? body
    : Buffer.from(typeof body === 'string' ? body : JSON.stringify(body));
  response.writeHead(status, { 'content-length': bytes.length, ...headers });
  response.end(bytes);
}
