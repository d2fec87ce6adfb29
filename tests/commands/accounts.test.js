import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { startBus } from '../support/bus.js';
import { Microsoft } from '../support/fakes/microsoft.js';
import { Keyring } from '../support/keyring.js';
import { Machine, start } from '../support/machine.js';
import { waitFor } from '../support/wait.js';

const ROBIN = '4039b8a1-d909-35f2-aa9e-99cca91774a6';
const FAR_OFF = 4e9;

const account = (uuid, fields) => ({
  name: `Player_${uuid}`,
  uuid,
  mc_access_token: '',
  mc_expires_at: 0,
  ms_refresh_token: '',
  ...fields,
});

async function startWithKeyring(t) {
  const machine = await Machine.start(t);
  const keyring = await Keyring.start(machine);
  return { machine, keyring, backend: machine.startBackend() };
}

const listed = async (backend, key) => (await backend.call('list_accounts')).map((a) => a[key]);
const activeName = async (backend) =>
  (await backend.call('list_accounts')).find(({ active }) => active)?.name;

test('offline accounts are added once, switched and removed', async (t) => {
  const { machine, backend } = await start(t);
  assert.deepEqual(await backend.call('list_accounts'), []);
  for (const name of ['ab', 'a'.repeat(17), 'a b c', 'Zoë']) {
    assert.match(await backend.error('add_offline_account', { name }), /^A player name has 3 to/);
  }
  assert.deepEqual(machine.data.files(), []);

  for (const name of ['\u2003Robin ', 'robin', 'Robin'])
    await backend.call('add_offline_account', { name });
  const [first, second, ...others] = await backend.call('list_accounts');
  assert.deepEqual(first, {
    id: `offline:${ROBIN}`,
    kind: 'offline',
    name: 'Robin',
    uuid: ROBIN,
    active: true,
    needs_login: false,
  });
  assert.deepEqual([second.name, others], ['robin', []]);

  for (const id of ['offline:', ROBIN, `ms:${ROBIN}`, `other:${ROBIN}`])
    assert.equal(await backend.error('set_active_account', { id }), 'unknown account');
  await backend.call('set_active_account', { id: second.id });
  assert.equal(await activeName(backend), 'robin');
  await backend.call('remove_account', { id: second.id });
  assert.equal(await activeName(backend), 'Robin');
  await backend.call('remove_account', { id: first.id });
  assert.deepEqual(machine.data.json('accounts.json'), {
    microsoft: [],
    offline: [],
    active: null,
  });
});

test('changes made at the same time are all kept, and a damaged file is left alone', async (t) => {
  const { machine, backend } = await start(t);
  const names = Array.from({ length: 30 }, (_, i) => `player_${i}`).sort();
  await Promise.all(names.map((name) => backend.call('add_offline_account', { name })));
  assert.deepEqual((await listed(backend, 'name')).sort(), names);

  machine.data.write('accounts.json', '{"offline": [{"name": "x"}]}');
  assert.match(await backend.error('add_offline_account', { name: 'abc' }), /missing field `uuid`/);
  assert.equal(machine.data.read('accounts.json'), '{"offline": [{"name": "x"}]}');
});

test('tokens move from the file to the keyring in pieces, and go with their account', async (t) => {
  const { machine, keyring, backend } = await startWithKeyring(t);
  const tokens = { mc_access_token: 'game', ms_refresh_token: 'é'.repeat(1234) };
  machine.data.write('accounts.json', { microsoft: [account('a', tokens), account('b')] });
  keyring.set('ms-refresh-token-a-3', 'left from a longer token');

  await backend.call('add_offline_account', { name: 'Robin' });
  assert.deepEqual(machine.data.json('accounts.json').microsoft, [account('a'), account('b')]);
  assert.equal(fs.statSync(machine.data.path('accounts.json')).mode & 0o777, 0o600);
  assert.deepEqual(keyring.entries(), {
    'ms-refresh-token-a-0': 'é'.repeat(500),
    'ms-refresh-token-a-1': 'é'.repeat(500),
    'ms-refresh-token-a-2': 'é'.repeat(234),
    'ms-refresh-token-a-3': 'left from a longer token',
    'ms-refresh-token-a-count': '3',
    'mc-access-token-a-0': 'game',
    'mc-access-token-a-count': '1',
  });
  assert.deepEqual(await listed(backend, 'needs_login'), [false, true, false]);

  await backend.call('remove_account', { id: `offline:${ROBIN}` });
  assert.equal(await activeName(backend), 'Player_a');
  await backend.call('remove_account', { id: 'ms:a' });
  assert.deepEqual(keyring.entries(), {});
});

test('an account needs a new sign-in when it has no usable token', async (t) => {
  const { machine, keyring, backend } = await startWithKeyring(t);
  const soon = Math.floor(Date.now() / 1000) + 60;
  const cases = [
    [account('fresh', { mc_access_token: 'x', mc_expires_at: FAR_OFF }), false],
    [account('expiring', { mc_access_token: 'x', mc_expires_at: soon }), true],
    [account('lost', { mc_expires_at: FAR_OFF }), true],
    [account('gap'), true],
    [account('letters'), true],
  ];
  keyring.set('ms-refresh-token-gap-0', 'x');
  keyring.set('ms-refresh-token-gap-count', '18446744073709551615');
  keyring.set('ms-refresh-token-letters-0', 'x');
  keyring.set('ms-refresh-token-letters-count', 'one');
  machine.data.write('accounts.json', { microsoft: cases.map(([stored]) => stored) });
  assert.deepEqual(
    await listed(backend, 'needs_login'),
    cases.map(([, expected]) => expected),
  );
  await backend.call('remove_account', { id: 'ms:gap' });
});

test('the account file of earlier versions is taken over once its token is found', async (t) => {
  const { machine, keyring, backend } = await startWithKeyring(t);
  machine.data.write('account.json', account('old'));
  assert.deepEqual(await backend.call('list_accounts'), []);
  assert.deepEqual(machine.data.files(), ['account.json']);

  keyring.set('ms-refresh-token-0', 'legacy');
  keyring.set('ms-refresh-token-count', '1');
  assert.equal(await activeName(backend), 'Player_old');
  assert.deepEqual(machine.data.files(), ['accounts.json']);
  assert.equal(keyring.token('ms-refresh-token-old'), 'legacy');
});

test('without a keyring the account file of earlier versions stays until its token is stored', async (t) => {
  const machine = await Machine.start(t);
  machine.data.write('account.json', account('old', { ms_refresh_token: 'legacy' }));
  let backend = machine.startBackend();
  for (const load of [1, 2]) assert.deepEqual(await listed(backend, 'needs_login'), [false], load);
  assert.deepEqual(machine.data.files(), ['account.json', 'accounts.json']);
  await backend.close();

  const keyring = await Keyring.start(machine);
  backend = machine.startBackend();
  assert.equal(await activeName(backend), 'Player_old');
  assert.deepEqual(machine.data.files(), ['accounts.json']);
  assert.equal(keyring.token('ms-refresh-token-old'), 'legacy');
});

test('the account file of earlier versions goes with its account', async (t) => {
  const { machine, backend } = await start(t);
  machine.data.write('account.json', account('old', { ms_refresh_token: 'legacy' }));
  await backend.call('remove_account', { id: 'ms:old' });
  assert.deepEqual(await backend.call('list_accounts'), []);
  assert.deepEqual(machine.data.files(), ['accounts.json']);
});

test('a write that breaks off leaves no mix of two tokens to be read', async (t) => {
  const { machine, keyring, backend } = await startWithKeyring(t);
  const save = (ms_refresh_token) => {
    machine.data.write('accounts.json', { microsoft: [account('a', { ms_refresh_token })] });
    return backend.send('set_active_account', '{"id": "ms:a"}');
  };
  await save('o'.repeat(1000));
  save('n'.repeat(500_000));
  await waitFor(() => keyring.entries()['ms-refresh-token-a-0']?.startsWith('n'));
  await backend.kill();
  assert.equal(keyring.token('ms-refresh-token-a'), undefined);
});

for (const [situation, prepare] of Object.entries({ bus: () => {}, keyring: startBus })) {
  test(`without a ${situation} only the short-lived token stays in the file`, async (t) => {
    const machine = await Machine.start(t);
    await prepare(machine);
    const player = new Microsoft(machine).signedIn('Sasha');
    const backend = machine.startBackend();
    await backend.call('add_offline_account', { name: 'Robin' });
    const [stored] = machine.data.json('accounts.json').microsoft;
    assert.deepEqual([stored.mc_access_token, stored.ms_refresh_token], [player.accessToken, '']);
    assert.deepEqual(await listed(backend, 'needs_login'), [false, false]);
  });
}

test('a keyring that hangs holds up neither the accounts nor the exit', async (t) => {
  const { machine, keyring, backend } = await startWithKeyring(t);
  const microsoft = Array.from({ length: 10 }, (_, i) => account(`${i}`));
  machine.data.write('accounts.json', { microsoft });
  keyring.daemon.kill('SIGSTOP');

  const closing = machine.startBackend();
  closing.send('list_accounts', '{}');
  await closing.call('get_client_info');
  const order = [];
  await Promise.all([
    backend.call('list_accounts').then(() => order.push('listed')),
    closing.close().then(() => order.push('closed')),
  ]);
  assert.deepEqual(order, ['closed', 'listed']);
});
