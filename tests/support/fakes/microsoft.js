import { randomBytes } from 'node:crypto';

import { digest, reply } from '../services.js';

export const CLIENT_ID = '0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0';

const OAUTH = 'https://login.microsoftonline.com/consumers/oauth2/v2.0';
export const DEVICE_CODE_URL = `${OAUTH}/devicecode`;
export const TOKEN_URL = `${OAUTH}/token`;
export const XBOX_USER_URL = 'https://user.auth.xboxlive.com/user/authenticate';
export const XSTS_URL = 'https://xsts.auth.xboxlive.com/xsts/authorize';
export const GAME_LOGIN_URL = 'https://api.minecraftservices.com/authentication/login_with_xbox';
export const PROFILE_URL = 'https://api.minecraftservices.com/minecraft/profile';

const SCOPE = 'XboxLive.signin offline_access';
const USER_HASH = '1234567890123456789';
const formOf = (request) => Object.fromEntries(new URLSearchParams(request.body.toString()));
const oauthError = (error) => reply(400, { error });

/**
 * The whole sign-in chain: Microsoft, Xbox Live and the game's services. Like the real ones, each
 * step accepts only a token that the step before it gave out.
 */
export class Microsoft {
  /** What `login` is told. Change it to shorten the life of a code. */
  deviceCode = {
    user_code: 'ABCD1234',
    verification_uri: 'https://www.microsoft.com/link',
    expires_in: 900,
    interval: 1,
  };
  /** Seconds for which the game's access tokens are valid. */
  tokenLifetime = 86_400;
  /** By name: { name, uuid, capes }, and after a sign-in the latest `accessToken` and `refreshToken`. */
  players = new Map();
  #tokens = new Map();
  #confirmed;

  /** Also gives the machine a client ID, so create it before the backend starts. */
  constructor(machine) {
    const { services } = machine;
    this.machine = machine;
    machine.env.ORVEL_CLIENT_ID = CLIENT_ID;
    services.post(DEVICE_CODE_URL, (request) => this.#giveCode(formOf(request)));
    services.post(TOKEN_URL, (request) => this.#giveTokens(formOf(request)));
    services.post(XBOX_USER_URL, (request) => this.#authenticate(request.json()));
    services.post(XSTS_URL, (request) => this.#authorize(request.json()));
    services.post(GAME_LOGIN_URL, (request) => this.#logIn(request.json()));
    services.get(PROFILE_URL, (request) => {
      const player = this.bearerOf(request);
      return player ? { id: player.uuid, name: player.name, capes: player.capes } : reply(401);
    });
  }

  /** Every token given out so far. */
  get secrets() {
    return [...this.#tokens.keys()];
  }

  player(name) {
    if (!this.players.has(name))
      this.players.set(name, { name, uuid: digest('md5', name), capes: [] });
    return this.players.get(name);
  }

  /** The player enters the code in a browser: the next poll succeeds. Gives the player. */
  confirm(name) {
    return (this.#confirmed = this.player(name));
  }

  /**
   * Adds a player to `accounts.json` as the active account, without a sign-in and with the tokens in
   * the file. With `expiresIn` of 60 or less the next use must renew them. Gives the player.
   */
  signedIn(name, { expiresIn = this.tokenLifetime } = {}) {
    const { data } = this.machine;
    const player = this.player(name);
    player.accessToken = this.#issue('game', player);
    player.refreshToken = this.#issue('refresh', player);
    const store = data.exists('accounts.json') ? data.json('accounts.json') : {};
    const account = {
      name,
      uuid: player.uuid,
      mc_access_token: player.accessToken,
      mc_expires_at: Math.floor(Date.now() / 1000) + expiresIn,
      ms_refresh_token: player.refreshToken,
    };
    const microsoft = [...(store.microsoft ?? []), account];
    data.write('accounts.json', { ...store, microsoft, active: `ms:${player.uuid}` });
    return player;
  }

  /** The player whose access token a request to the game's services presents. */
  bearerOf(request) {
    return this.#owner('game', /^Bearer (.*)/.exec(request.headers.authorization)?.[1]);
  }

  #issue(kind, player) {
    // As long as the real ones, which need several entries of the credential store.
    const token = `${kind}.${randomBytes(300).toString('hex')}`;
    this.#tokens.set(token, player);
    return token;
  }

  #owner(kind, token) {
    return token?.startsWith(`${kind}.`) ? this.#tokens.get(token) : undefined;
  }

  #giveCode({ client_id, scope }) {
    if (!client_id || scope !== SCOPE) return oauthError('invalid_request');
    return { device_code: `device-of-${client_id}`, ...this.deviceCode };
  }

  #giveTokens(form) {
    let player;
    if (form.grant_type === 'refresh_token') {
      player = form.client_id && form.scope === SCOPE && this.#owner('refresh', form.refresh_token);
      if (!player) return oauthError('invalid_grant');
    } else {
      if (form.grant_type !== 'urn:ietf:params:oauth:grant-type:device_code')
        return oauthError('unsupported_grant_type');
      if (form.device_code !== `device-of-${form.client_id}`)
        return oauthError('bad_verification_code');
      [player, this.#confirmed] = [this.#confirmed, undefined];
      if (!player) return oauthError('authorization_pending');
    }
    player.refreshToken = this.#issue('refresh', player);
    return { access_token: this.#issue('microsoft', player), refresh_token: player.refreshToken };
  }

  #xboxAnswer(kind, player) {
    if (!player) return reply(400);
    return { Token: this.#issue(kind, player), DisplayClaims: { xui: [{ uhs: USER_HASH }] } };
  }

  #authenticate({ Properties, RelyingParty, TokenType }) {
    const isValid =
      Properties.AuthMethod === 'RPS' &&
      Properties.SiteName === 'user.auth.xboxlive.com' &&
      RelyingParty === 'http://auth.xboxlive.com' &&
      TokenType === 'JWT';
    const ticket = /^d=(.*)/.exec(Properties.RpsTicket)?.[1];
    return this.#xboxAnswer('user', isValid && this.#owner('microsoft', ticket));
  }

  #authorize({ Properties, RelyingParty, TokenType }) {
    const isValid =
      Properties.SandboxId === 'RETAIL' &&
      RelyingParty === 'rp://api.minecraftservices.com/' &&
      TokenType === 'JWT';
    return this.#xboxAnswer('xsts', isValid && this.#owner('user', Properties.UserTokens[0]));
  }

  #logIn({ identityToken }) {
    const [claim, token] = identityToken.split(';');
    const player = claim === `XBL3.0 x=${USER_HASH}` && this.#owner('xsts', token);
    if (!player) return reply(401);
    player.accessToken = this.#issue('game', player);
    return { access_token: player.accessToken, expires_in: this.tokenLifetime };
  }
}
