import { digest, reply, sha1 } from '../services.js';
import { Microsoft, PROFILE_URL } from './microsoft.js';

export const SKINS_URL = `${PROFILE_URL}/skins`;
export const ACTIVE_CAPE_URL = `${PROFILE_URL}/capes/active`;
export const NAME_URL = /^https:\/\/api\.mojang\.com\/users\/profiles\/minecraft\/(\w+)$/;
export const SESSION_URL =
  /^https:\/\/sessionserver\.mojang\.com\/session\/minecraft\/profile\/(\w+)$/;
export const TEXTURE_URL = /^https:\/\/textures\.minecraft\.net\/texture\/(\w+)$/;

/** The session server's answer for a textures document. */
export const sessionProfile = (textures) => ({
  properties: [
    { name: 'textures', value: Buffer.from(JSON.stringify({ textures })).toString('base64') },
  ],
});

/** The sign-in chain together with the players' skins and capes. */
export class Profiles extends Microsoft {
  #textures = new Map();

  constructor(machine) {
    super(machine);
    const { services } = machine;
    const authorized = (answer) => (request) => {
      const player = this.bearerOf(request);
      return player ? answer(player, request) : reply(401);
    };
    services.get(NAME_URL, ({ match }) => this.#lookUp(match[1]));
    services.get(SESSION_URL, ({ match }) => this.#session(match[1]));
    services.get(TEXTURE_URL, ({ match }) => this.#textures.get(match[1]) ?? reply(404));
    services.post(SKINS_URL, authorized(upload));
    services.route(
      'PUT',
      ACTIVE_CAPE_URL,
      authorized((player, request) => wearCape(player, request.json().capeId)),
    );
    services.route(
      'DELETE',
      ACTIVE_CAPE_URL,
      authorized((player) => wearCape(player, null)),
    );
  }

  /** Puts a skin on a player. An upload replaces `player.skin` too. Gives the player. */
  wear(name, png, variant = 'classic') {
    return Object.assign(this.player(name), { skin: { png, variant } });
  }

  /** Gives the cape's entry in the profile: { id, state, url, alias }. */
  giveCape(name, alias, png, state = 'INACTIVE') {
    const cape = { id: digest('md5', alias), state, url: this.#host(png), alias };
    this.player(name).capes.push(cape);
    return cape;
  }

  #host(png) {
    this.#textures.set(sha1(png), png);
    return `http://textures.minecraft.net/texture/${sha1(png)}`;
  }

  #lookUp(typed) {
    const player = [...this.players.values()].find(
      ({ name }) => name.toLowerCase() === typed.toLowerCase(),
    );
    return player ? { id: player.uuid, name: player.name } : reply(404);
  }

  #session(id) {
    const player = [...this.players.values()].find(({ uuid }) => uuid === id);
    if (!player) return reply(204);
    if (!player.skin) return sessionProfile({});
    const metadata = player.skin.variant === 'slim' ? { model: 'slim' } : undefined;
    return sessionProfile({ SKIN: { url: this.#host(player.skin.png), metadata } });
  }
}

async function upload(player, { body, headers }) {
  const asForm = new Response(body, { headers: { 'content-type': headers['content-type'] } });
  const form = await asForm.formData();
  const file = form.get('file');
  if (file?.type !== 'image/png') return reply(400);
  player.skin = { png: Buffer.from(await file.arrayBuffer()), variant: form.get('variant') };
  return {};
}

function wearCape({ capes }, id) {
  if (id !== null && !capes.some((cape) => cape.id === id)) return reply(400, 'not owned');
  for (const cape of capes) cape.state = cape.id === id ? 'ACTIVE' : 'INACTIVE';
  return {};
}
