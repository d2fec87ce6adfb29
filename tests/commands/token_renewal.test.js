import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Microsoft, TOKEN_URL, XSTS_URL } from '../support/fakes/microsoft.js';
import { Keyring } from '../support/keyring.js';
import { Machine } from '../support/machine.js';
import { reply } from '../support/services.js';
import { gate, waitFor } from '../support/wait.js';

// Every command that acts as the player renews the token alike; this one needs least.
const AS_PLAYER = 'capes_owned';

async function startStale(t) {
  const machine = await Machine.start(t);
  const keyring = await Keyring.start(machine);
  const microsoft = new Microsoft(machine);
  const robin = microsoft.signedIn('Robin', { expiresIn: 60 });
  return { machine, services: machine.services, keyring, robin, backend: machine.startBackend() };
}

/** Runs `meanwhile` in the middle of a renewal, and gives the reply of the command that renewed. */
async function duringRenewal({ services, backend }, meanwhile) {
  const held = gate();
  const release = services.post(XSTS_URL, () =>
    held.then(() => reply(307, '', { location: XSTS_URL })),
  );
  const renewing = backend.send(AS_PLAYER, '{}');
  await waitFor(() => services.requestsTo(XSTS_URL).length > 0);
  await meanwhile();
  release();
  held.open();
  return renewing;
}

test('a stale token is renewed once, and account changes made meanwhile are kept', async (t) => {
  const rig = await startStale(t);
  const { services, keyring, robin, backend } = rig;
  const { ok } = await duringRenewal(rig, () =>
    backend.call('add_offline_account', { name: 'Guest' }),
  );
  assert.deepEqual(ok, { capes: [] });
  assert.deepEqual(
    (await backend.call('list_accounts')).map(({ name, active }) => `${name} ${active}`),
    ['Robin false', 'Guest true'],
  );
  assert.equal(keyring.token(`ms-refresh-token-${robin.uuid}`), robin.refreshToken);

  await backend.call('set_active_account', { id: `ms:${robin.uuid}` });
  await backend.call(AS_PLAYER);
  assert.equal(services.requestsTo(TOKEN_URL).length, 1);
});

test('an account that is removed during its renewal stays removed', async (t) => {
  const rig = await startStale(t);
  const { error } = await duringRenewal(rig, () =>
    rig.backend.call('remove_account', { id: `ms:${rig.robin.uuid}` }),
  );
  assert.equal(error, 'the selected account no longer exists');
  assert.deepEqual(await rig.backend.call('list_accounts'), []);
  assert.deepEqual(rig.keyring.entries(), {});
});

test('what keeps a token from being renewed is named, and changes nothing', async (t) => {
  const { machine, services, backend } = await startStale(t);
  const store = machine.data.json('accounts.json');
  delete machine.env.ORVEL_CLIENT_ID;
  assert.equal(
    await machine.startBackend().error(AS_PLAYER),
    'no Microsoft client ID to refresh the login',
  );

  services.post(TOKEN_URL, reply(400, { error: 'invalid_grant' }));
  const tokenless = [{ ...store.microsoft[0], ms_refresh_token: '' }];
  for (const [change, expected] of [
    [{}, /^could not refresh the Microsoft login, .*: refresh failed: invalid_grant$/],
    [{ microsoft: tokenless }, /^Please sign in to this account again/],
    [{ active: 'offline:gone' }, /^the selected account no longer exists$/],
    [{ active: 'other:kind' }, /^unknown account$/],
    [{ active: null }, /^Changing the skin needs a Microsoft account$/],
  ]) {
    machine.data.write('accounts.json', { ...store, ...change });
    assert.match(await backend.error(AS_PLAYER), expected);
    assert.deepEqual(machine.data.json('accounts.json'), { ...store, ...change });
  }
});
