import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { describe, test } from 'node:test';

import { Machine } from '../support/machine.js';
import { cutShort, reply, sha1 } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';

const A = 'https://a.example';
const B = 'https://b.example';
const never = () => {};

for (const protocol of ['h2', 'http/1.1']) {
  async function start(t) {
    const machine = await Machine.start(t, { protocol });
    const backend = machine.startBackend('orvel-net-driver');
    return {
      machine,
      backend,
      services: machine.services,
      request: (url, options = {}) => backend.call('request', { url, options }),
      failure: (url, options = {}) => backend.error('request', { url, options }),
    };
  }

  describe(`over ${protocol}`, () => {
    test('methods, bodies and headers arrive as given', async (t) => {
      const { services, request } = await start(t);
      for (const method of ['GET', 'POST', 'PUT', 'DELETE'])
        services.route(method, `${A}/x`, 'done');
      const sent = async (options) => {
        assert.deepEqual(await request(`${A}/x`, options), { length: 4, body: 'done' });
        const { method, headers, body } = services.requests.at(-1);
        return [method, headers['content-type'], String(body)];
      };
      assert.deepEqual(await sent({}), ['GET', undefined, '']);
      assert.equal(':path' in services.requests[0].headers, protocol === 'h2');
      assert.equal(services.requests[0].headers['user-agent'], 'quandrel/Orvel/0.1.0');
      assert.deepEqual(await sent({ method: 'DELETE', headers: { 'User-Agent': 'own' } }), [
        'DELETE',
        undefined,
        '',
      ]);
      assert.equal(services.requests[1].headers['user-agent'], 'own');
      assert.deepEqual(await sent({ method: 'PUT', json: { b: 1, a: 'ä' } }), [
        'PUT',
        'application/json',
        '{"a":"ä","b":1}',
      ]);
      assert.deepEqual(await sent({ method: 'POST', form: { q: 'a b&ä*~' } }), [
        'POST',
        'application/x-www-form-urlencoded',
        'q=a+b%26%C3%A4*%7E',
      ]);

      const [, type, body] = await sent({ method: 'POST', file: 'a\0\r\nb' });
      const form = await new Response(body, { headers: { 'content-type': type } }).formData();
      assert.deepEqual(
        [form.get('kind'), form.get('file').name, await form.get('file').text()],
        ['slim', 'a.png', 'a\0\r\nb'],
      );
    });

    test('redirects cross hosts without the authorization, and never leave TLS', async (t) => {
      const { services, request, failure } = await start(t);
      services.get(`${A}/1`, reply(302, 'moved', { location: '/2' }));
      services.get(`${A}/2`, reply(307, '', { location: `${B}/3` }));
      services.get(`${B}/3`, 'there');
      assert.deepEqual(await request(`${A}/1`, { headers: { Authorization: 'secret' } }), {
        length: 5,
        body: 'there',
      });
      assert.deepEqual(
        services.requests.map(({ headers }) => headers.authorization),
        ['secret', 'secret', undefined],
      );

      services.get('http://a.example/up', reply(302, '', { location: `${A}/down` }));
      services.get(`${A}/down`, reply(302, '', { location: 'http://b.example/plain' }));
      for (const url of [`${A}/down`, 'http://a.example/up'])
        assert.match(await failure(url), /^error sending request/);
      assert.equal(services.requestsTo('/down').length, 2);
      assert.deepEqual(services.requestsTo('/plain'), []);
    });

    test('failures are worded by their kind', async (t) => {
      const { machine, services, backend, failure } = await start(t);
      services.get(`${A}/busy`, (_, response) => void response.writeHead(503).write('endless'));
      services.get(`${A}/cut`, cutShort('x'.repeat(1000)));
      services.get(`${A}/silent`, never);
      services.get(`${A}/stalls`, (_, response) => void response.writeHead(200).write('x'));
      const unsent = /^error sending request for url \(.+\): .+\nNo internet connection\?$/;

      assert.equal(
        await failure(`${A}/gone?q=1`),
        `HTTP status client error (404 Not Found) for url (${A}/gone?q=1)`,
      );
      assert.equal(
        await failure(`${A}/busy`),
        `HTTP status server error (503 Service Unavailable) for url (${A}/busy)`,
      );
      assert.match(await failure(`${A}/cut`), /^error decoding response body: /);
      assert.match(await failure(`${A}/silent`, { limitMs: 100 }), unsent);
      assert.match(await failure(`${A}/stalls`, { stallMs: 300 }), /: operation timed out/);
      assert.match(await failure('file:///etc/passwd'), unsent);

      delete machine.env.SSL_CERT_FILE;
      const distrusting = machine.startBackend('orvel-net-driver');
      assert.match(await distrusting.error('request', { url: A, options: {} }), /certificate/);
      services.offline = true;
      assert.match(await failure(`${A}/gone`), unsent);
      const job = { url: `${A}/gone`, target: machine.data.path('gone') };
      assert.match(
        await backend.error('download', { jobs: [job], limit: 1 }),
        /^downloading \S+: error sending request for url \(.+\): .+\nNo internet connection\?$/,
      );
    });

    test('60 MB reach a reader that falls behind, and pass the bridge', async (t) => {
      const { services, request } = await start(t);
      const body = randomBytes(30e6).toString('hex');
      services.get(`${A}/large`, body);
      assert.ok((await request(`${A}/large`, { readAfterMs: 200 })).body === body);
    });

    test('a batch fetches what is missing or damaged, each target once', async (t) => {
      const { machine, services, backend } = await start(t);
      services.get(/\/files\/(\w+)$/, ({ match }) => match[1]);
      machine.data.writeAll({ good: 'good', damaged: 'dam', unchecked: 'old' });
      const job = (name, digest) => ({
        url: `${A}/files/${name}`,
        target: machine.data.path(name),
        sha1: digest,
      });
      const jobs = [
        job('good', sha1('good').toUpperCase()),
        job('damaged', sha1('damaged')),
        job('unchecked'),
        job('twice'),
        job('twice'),
      ];
      await backend.call('download', { jobs, limit: 4 });

      assert.deepEqual(services.requests.map(({ url }) => url).sort(), [
        `${A}/files/damaged`,
        `${A}/files/twice`,
      ]);
      assert.deepEqual(
        machine.data.files().map((name) => machine.data.read(name)),
        ['damaged', 'good', 'twice', 'old'],
      );
      assert.deepEqual(
        backend.payloads('progress'),
        [1, 2, 3, 4, 5].map((done) => ({ done, total: 5 })),
      );
    });

    test('the first failure ends a batch and leaves nothing half written', async (t) => {
      const { machine, services, backend } = await start(t);
      const tampered = gate();
      services.get(`${A}/quick`, 'quick');
      services.get(`${A}/endless`, (_, response) => void response.writeHead(200).write('x'));
      services.get(`${A}/tampered`, () => tampered.then(() => 'evil'));
      machine.data.write('tampered', 'old');
      const jobs = ['endless', 'quick', 'tampered'].map((name) => ({
        url: `${A}/${name}`,
        target: machine.data.path(name),
      }));
      jobs[2].sha1 = '';
      const failure = backend.error('download', { jobs, limit: 2 });
      await backend.waitForEvent('progress');
      await waitFor(() => machine.data.exists('endless.part'));
      tampered.open();

      assert.equal(
        await failure,
        `downloading ${A}/tampered: SHA1 mismatch for ${A}/tampered: expected , got ${sha1('evil')}`,
      );
      assert.deepEqual(machine.data.files(), ['quick', 'tampered']);
      assert.equal(machine.data.read('tampered'), 'old');
    });

    test('closing does not wait for a download', async (t) => {
      const { machine, services, backend } = await start(t);
      services.get(`${A}/silent`, never);
      const failure = backend.error('download', {
        jobs: [{ url: `${A}/silent`, target: machine.data.path('x') }],
        limit: 1,
      });
      await waitFor(() => services.requests.length === 1);
      await backend.close();
      assert.equal(await failure, 'Orvel is closing');
      assert.deepEqual(machine.data.files(), []);
    });
  });
}
