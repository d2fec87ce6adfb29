import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { PROFILE_URL } from '../support/fakes/microsoft.js';
import * as fake from '../support/fakes/profiles.js';
import { Machine } from '../support/machine.js';
import { capePng, pngDataUrl, skinPng } from '../support/png.js';
import { reply } from '../support/services.js';

const TEXTURES = 'https://textures.minecraft.net';

async function startSignedIn(t) {
  const machine = await Machine.start(t);
  const profiles = new fake.Profiles(machine);
  const robin = profiles.signedIn('Robin');
  return { machine, services: machine.services, profiles, robin, backend: machine.startBackend() };
}

test('an applied skin is on the profile and shows at once', async (t) => {
  const { services, profiles, robin, backend } = await startSignedIn(t);
  const shown = () => backend.call('get_skin', { uuid: robin.uuid });
  const lastUsed = async () => (await backend.call('skins_list'))[0].lastUsed;
  profiles.wear('Robin', skinPng(1));
  assert.equal(await shown(), pngDataUrl(skinPng(1)));
  const { id } = await backend.call('skin_add_data', { data: pngDataUrl(skinPng(2)), name: '' });
  await backend.call('skin_update', { id, variant: 'slim' });

  const accept = services.post(fake.SKINS_URL, reply(400, 'é'.repeat(500)));
  assert.equal(
    await backend.error('skin_apply', { id }),
    `Mojang refused the skin (400 Bad Request). ${'é'.repeat(200)}`,
  );
  assert.deepEqual([await lastUsed(), await shown()], [0, pngDataUrl(skinPng(1))]);
  accept();

  await backend.call('skin_apply', { id });
  assert.deepEqual(robin.skin, { png: skinPng(2), variant: 'slim' });
  assert.ok((await lastUsed()) > 0);
  assert.equal(await shown(), pngDataUrl(skinPng(2)));

  await backend.call('skin_apply_data', { data: pngDataUrl(skinPng(3)), variant: 'Slim' });
  assert.deepEqual(robin.skin, { png: skinPng(3), variant: 'classic' });
  await backend.call('add_offline_account', { name: 'Guest' });
  assert.match(await backend.error('skin_apply', { id }), /needs a Microsoft account$/);
  assert.equal(
    await backend.error('skin_apply_data', { data: 'AAAA', variant: '' }),
    'This is not a PNG image',
  );
});

test("an account's skin is cached for a day, and for longer while offline", async (t) => {
  const { machine, services, profiles, robin, backend } = await startSignedIn(t);
  const shown = (uuid = robin.uuid) => backend.call('get_skin', { uuid });
  const age = (seconds) => {
    const time = Date.now() / 1000 - seconds;
    fs.utimesSync(machine.data.path(`skins/${robin.uuid}.png`), time, time);
  };
  assert.equal(await shown('../accounts'), null);
  assert.equal(services.requests.length, 0);
  assert.equal(await shown(), null);

  profiles.wear('Robin', skinPng(1));
  assert.equal(await shown(robin.uuid.replace(/^.{8}/, '$&-')), pngDataUrl(skinPng(1)));
  for (const [shade, seconds, expected] of [
    [2, 86_000, 1],
    [2, 86_400, 2],
    [3, -3600, 3],
  ]) {
    profiles.wear('Robin', skinPng(shade));
    age(seconds);
    assert.equal(await shown(), pngDataUrl(skinPng(expected)));
  }
  age(7 * 86_400);
  services.offline = true;
  assert.equal(await shown(), pngDataUrl(skinPng(3)));
});

test("another player's skin is copied, from the texture host only", async (t) => {
  const { services, profiles, backend } = await startSignedIn(t);
  profiles.wear('Sasha', skinPng(1), 'slim');
  const skinAt = (url) => fake.sessionProfile({ SKIN: { url } });
  for (const name of ['', 'a'.repeat(17), '../a'])
    assert.match(await backend.error('skin_steal', { name }), /^A player name has 1 to 16/);
  for (const [address, answer, expected] of [
    [fake.NAME_URL, reply(204), 'No player with that name was found'],
    [fake.NAME_URL, reply(429), 'Mojang is limiting requests right now. Try again in a minute.'],
    [fake.NAME_URL, { id: '../'.padEnd(32, 'a') }, 'Mojang returned an unexpected answer'],
    [fake.SESSION_URL, reply(500), 'Mojang answered with an error (500)'],
    [fake.SESSION_URL, { properties: [{ name: 'other' }] }, 'This player has no skin data'],
    [fake.SESSION_URL, { properties: [{ name: 'textures' }] }, 'The skin data is damaged'],
    [fake.SESSION_URL, fake.sessionProfile({}), 'This player uses a default skin'],
    [fake.SESSION_URL, skinAt(`${TEXTURES}.evil/a`), "The skin is not on Mojang's texture server"],
    [fake.SESSION_URL, skinAt(`${TEXTURES}/a?b`), 'The skin address is not valid'],
    [fake.TEXTURE_URL, Buffer.alloc(1_048_577), 'The skin file is too large'],
  ]) {
    const restore = services.get(address, answer);
    assert.equal(await backend.error('skin_steal', { name: 'sasha' }), expected);
    restore();
  }

  const entry = await backend.call('skin_steal', { name: ' sasha ' });
  assert.deepEqual(
    [entry.name, entry.variant, entry.source, entry.existed],
    ['Sasha', 'slim', 'stolen', false],
  );
  assert.deepEqual(await backend.call('skin_steal', { name: 'Sasha' }), {
    ...entry,
    existed: true,
  });
});

test('owned capes are listed with their images; unusable ones are left out', async (t) => {
  const { services, profiles, robin, backend } = await startSignedIn(t);
  const sky = profiles.giveCape('Robin', `S\nky${'!'.repeat(50)}`, capePng(1), 'ACTIVE');
  profiles.giveCape('Robin', 'Too large', Buffer.alloc(524_289));
  robin.capes.push(
    { id: 'g', url: sky.url },
    { id: 'a', url: 'https://evil.example/cape' },
    { id: 'b', url: `${TEXTURES}/texture/missing` },
    null,
    { id: 'C-3', url: sky.url, alias: 5, state: 'active' },
  );
  const image = pngDataUrl(capePng(1));
  assert.deepEqual((await backend.call('capes_owned')).capes, [
    { active: true, alias: `Sky${'!'.repeat(37)}`, id: sky.id, image },
    { active: false, alias: 'Cape', id: 'C-3', image },
  ]);
  assert.deepEqual(services.requestsTo('evil'), []);
  assert.ok(services.requestsTo(TEXTURES).every(({ headers }) => !headers.authorization));

  services.get(PROFILE_URL, reply(403));
  assert.equal(await backend.error('capes_owned'), 'Sign in again to load your capes');
});

test('a cape is put on and taken off', async (t) => {
  const { profiles, backend } = await startSignedIn(t);
  const cape = profiles.giveCape('Robin', 'Sky', capePng());
  await backend.call('cape_set_active', { id: cape.id });
  assert.equal(cape.state, 'ACTIVE');
  for (const id of ['', 'a'.repeat(65), 'a"'])
    assert.equal(await backend.error('cape_set_active', { id }), 'Invalid cape');
  assert.equal(
    await backend.error('cape_set_active', { id: 'abc' }),
    'Mojang refused the change (400 Bad Request). not owned',
  );
  await backend.call('cape_set_active', { id: null });
  assert.equal(cape.state, 'INACTIVE');
});
