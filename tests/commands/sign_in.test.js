import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import * as ms from '../support/fakes/microsoft.js';
import { Keyring } from '../support/keyring.js';
import { Machine, start } from '../support/machine.js';
import { reply } from '../support/services.js';
import { waitFor } from '../support/wait.js';

async function startSignIn(t, { withKeyring = false } = {}) {
  const machine = await Machine.start(t);
  const keyring = withKeyring && (await Keyring.start(machine));
  const microsoft = new ms.Microsoft(machine);
  const { services } = machine;
  return { machine, services, keyring, microsoft, backend: machine.startBackend() };
}

const HUGE = '18446744073709551615';
const xstsRefusal = (XErr) => ['POST', ms.XSTS_URL, reply(401, { XErr })];
const REFUSALS = [
  ['POST', ms.DEVICE_CODE_URL, reply(400, 'no'), 'device code request failed: no'],
  ['POST', ms.TOKEN_URL, reply(400, { error: 'expired_token' }), 'login failed: expired_token: '],
  ['POST', ms.TOKEN_URL, { access_token: 'a' }, 'no refresh token in response'],
  ['POST', ms.TOKEN_URL, {}, 'unexpected response from Microsoft'],
  ['POST', ms.TOKEN_URL, reply(502, '<html>'), /^error decoding response body: /],
  ['POST', ms.XBOX_USER_URL, reply(401), /^HTTP status client error \(401 Unauthorized\)/],
  [...xstsRefusal(2148916233), 'This Microsoft account has no Xbox account. Create one first.'],
  [...xstsRefusal(2148916238), /^Child account/],
  [...xstsRefusal(5), 'Xbox error 5'],
  [...xstsRefusal('2148916233'), 'Xbox authorization failed'],
  ['POST', ms.XSTS_URL, { Token: 't', DisplayClaims: { xui: [] } }, 'no user hash from XSTS'],
  [
    'POST',
    ms.GAME_LOGIN_URL,
    reply(403, { errorMessage: 'Invalid app registration, see the help' }),
    'Mojang has not approved this Azure client ID yet (see https://aka.ms/AppRegInfo)',
  ],
  [
    'POST',
    ms.GAME_LOGIN_URL,
    reply(500, 'oops'),
    'Minecraft login failed (500 Internal Server Error): oops',
  ],
  ['GET', ms.PROFILE_URL, reply(404), 'This account does not own Minecraft: Java Edition'],
];

// Each sign-in waits at least one poll interval, so they run side by side.
describe('signing in', { concurrency: true }, () => {
  test('stores the account with its tokens in the keyring only', async (t) => {
    const { machine, services, keyring, microsoft, backend } = await startSignIn(t, {
      withKeyring: true,
    });
    microsoft.signedIn('Robin');
    microsoft.signedIn('Sasha');
    const login = backend.call('login');
    assert.deepEqual(await backend.waitForEvent('login-code'), {
      code: 'ABCD1234',
      url: 'https://www.microsoft.com/link',
    });
    await waitFor(() => services.requestsTo(ms.TOKEN_URL).length > 0);
    const robin = microsoft.confirm('Robin');
    assert.equal(await login, 'Robin');

    const accounts = await backend.call('list_accounts');
    assert.deepEqual(
      accounts.map(({ name, active }) => `${name} ${active}`),
      ['Robin true', 'Sasha false'],
    );
    assert.equal(keyring.token(`ms-refresh-token-${robin.uuid}`), robin.refreshToken);
    assert.equal(keyring.token(`mc-access-token-${robin.uuid}`), robin.accessToken);
    const visible = [machine.home, machine.tmp, machine.runtime]
      .flatMap((folder) => folder.files().map((file) => [folder, file]))
      .filter(([folder, file]) => folder !== machine.runtime || file.endsWith('.keyring'))
      .map(([folder, file]) => folder.read(file))
      .join(backend.stderr);
    for (const secret of microsoft.secrets) assert.ok(!visible.includes(secret.slice(0, 40)));
    assert.equal(backend.stderr, '');
  });

  test('names the step that refused, and stores nothing', async (t) => {
    const refuse = async ([method, address, answer, expected]) => {
      const { machine, services, microsoft, backend } = await startSignIn(t);
      microsoft.confirm('Robin');
      services.route(method, address, answer);
      await assert.rejects(backend.call('login'), { message: expected });
      assert.deepEqual(machine.data.files(), []);
    };
    await Promise.all(REFUSALS.map(refuse));
  });

  test('slows down when told to, and does not poll after the code has expired', async (t) => {
    const { services, microsoft, backend } = await startSignIn(t);
    microsoft.deviceCode = { ...microsoft.deviceCode, interval: 0, expires_in: 5 };
    services.post(ms.TOKEN_URL, reply(400, { error: 'slow_down' }));
    assert.equal(await backend.error('login'), 'the login code expired');
    assert.ok(services.requestsTo(ms.TOKEN_URL).length <= 1);
  });

  test('takes endless lifetimes for endless, and ends with the launcher', async (t) => {
    const { machine, services, microsoft, backend } = await startSignIn(t);
    const code = (interval) => `{"device_code": "device-of-${ms.CLIENT_ID}", "user_code": "c",
      "verification_uri": "u", "expires_in": ${HUGE}, "interval": ${interval}}`;
    services.post(ms.DEVICE_CODE_URL, code(1));
    services.post(ms.GAME_LOGIN_URL, `{"access_token": "a", "expires_in": ${HUGE}}`);
    services.get(ms.PROFILE_URL, { id: 'abc', name: 'Robin' });
    microsoft.confirm('Robin');
    await backend.call('login');
    assert.ok(machine.data.read('accounts.json').includes(`"mc_expires_at": ${HUGE}`));

    services.post(ms.DEVICE_CODE_URL, code(HUGE));
    backend.send('login', '{}');
    await waitFor(() => backend.payloads('login-code').length === 2);
    await backend.close();
    assert.equal(services.requestsTo(ms.TOKEN_URL).length, 1);
  });
});

test("the user's own client ID is checked, kept from the page and preferred", async (t) => {
  const { machine, services, backend } = await start(t);
  const custom = async () => (await backend.call('get_client_info')).custom;
  assert.match(await backend.error('login'), /^This build has no Microsoft client ID\./);
  for (const clientId of ['a'.repeat(35), 'a'.repeat(37), 'g'.repeat(36)])
    assert.match(await backend.error('save_client_id', { clientId }), /^A client ID looks like/);
  assert.equal(await custom(), false);

  await backend.call('save_client_id', { clientId: ` ${ms.CLIENT_ID}\n` });
  assert.deepEqual(await backend.call('get_client_info'), { built_in: false, custom: true });
  machine.env.ORVEL_CLIENT_ID = 'from-the-environment';
  const second = machine.startBackend();
  await second.error('login');
  await backend.call('save_client_id', { clientId: '  ' });
  assert.equal(await custom(), false);
  await second.error('login');
  assert.deepEqual(
    services.requests.map(({ body }) => new URLSearchParams(`${body}`).get('client_id')),
    [ms.CLIENT_ID, 'from-the-environment'],
  );
});
