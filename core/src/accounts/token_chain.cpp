/*
 * Turns a Microsoft access token into a game account through a chain of requests: Xbox user token,
 * XSTS token, game login, profile. Each step needs the result of the one before, and the first
 * failure ends the chain with an exception. Refusals that a user can act on get their own
 * sentence; the others carry a code, a status or a general text.
 */
#include "accounts/token_chain.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "json/value.h"
#include "net/addresses.h"
#include "net/status.h"

namespace orvel {
namespace {

using json::Value;

// Returns the response unchecked, because the callers treat a refusal differently:
// `xbox_user_token` only checks the status, `xsts_identity_token` reads the reason from the body.
Response ask_xbox(const HttpClient& http, const std::string& url, const std::string& relying_party,
                  const Value& properties) {
  const Value body = {
      {"Properties", properties}, {"RelyingParty", relying_party}, {"TokenType", "JWT"}};
  return http.send({.method = Method::post,
                    .url = url,
                    .headers = {{"Accept", "application/json"}},
                    .body = json_body(body)});
}

std::string xbox_user_token(const HttpClient& http, const std::string& access_token) {
  const Value properties = {{"AuthMethod", "RPS"},
                            {"SiteName", address::XBOX_SITE_NAME},
                            {"RpsTicket", "d=" + access_token}};
  return ask_xbox(http, address::XBOX_USER_AUTH, address::XBOX_RELYING_PARTY, properties)
      .check_status()
      .json<XboxResponse>()
      .token;
}

// The cases are written in hexadecimal but an unlisted code is shown in decimal: 0x8015DC0A reads
// "Xbox error 2148916234".
std::string xsts_error_text(std::optional<uint64_t> code) {
  if (!code) return "Xbox authorization failed";
  switch (*code) {
    case 0x8015DC09: return "This Microsoft account has no Xbox account. Create one first.";
    case 0x8015DC0B: return "Xbox Live is not available in your country.";
    case 0x8015DC0C:
    case 0x8015DC0D: return "The account needs adult verification on Xbox.";
    case 0x8015DC0E: return "Child account: an adult has to add it to a Microsoft family.";
    default: return fmt::format("Xbox error {}", *code);
  }
}

std::string xsts_identity_token(const HttpClient& http, const std::string& user_token) {
  const Value properties = {{"SandboxId", "RETAIL"}, {"UserTokens", Value::array({user_token})}};
  Response response =
      ask_xbox(http, address::XBOX_XSTS_AUTH, address::GAME_RELYING_PARTY, properties);
  if (!response.succeeded()) {
    Value refusal;
    // Only attempted, so that a body that is no JSON does not replace the refusal with a parsing
    // error.
    attempt([&] { refusal = response.json<Value>(); });
    throw Error(xsts_error_text(json::as_unsigned(json::member(refusal, "XErr"))));
  }
  const auto answer = response.json<XboxResponse>();
  // `front()` below is undefined on an empty list.
  if (answer.display_claims.xui.empty()) fail("no user hash from XSTS");
  // With the hash 12 and the token abc this gives "XBL3.0 x=12;abc".
  return fmt::format("XBL3.0 x={};{}", answer.display_claims.xui.front().uhs, answer.token);
}

McLogin login_with_xbox(const HttpClient& http, const std::string& identity_token) {
  Response response = http.send({.method = Method::post,
                                 .url = address::GAME_SERVICES + "/authentication/login_with_xbox",
                                 .body = json_body(Value{{"identityToken", identity_token}})});
  if (response.succeeded()) return response.json<McLogin>();
  // Read as text, since it is searched for a known phrase and otherwise shown as it came.
  const std::string body = response.text_or_empty();
  if (contains(body, "Invalid app registration")) {
    fail("Mojang has not approved this Azure client ID yet (see {})",
         address::APP_REGISTRATION_HELP);
  }
  fail("Minecraft login failed ({}): {}", status_text(response.status()), body);
}

McProfile fetch_profile(const HttpClient& http, const std::string& access_token) {
  Response response = http.send({.url = address::GAME_PROFILE, .headers = bearer(access_token)});
  // Has to precede `check_status`, so that a missing profile is reported as a missing game.
  if (response.status() == 404) fail("This account does not own Minecraft: Java Edition");
  return response.check_status().json<McProfile>();
}

uint64_t seconds_from_now(uint64_t seconds) {
  const uint64_t now = unix_now();
  // Stops at the largest value instead of wrapping round to a time long past. With now at 1,000
  // and 60 seconds the result is 1,060.
  return now + std::min(seconds, std::numeric_limits<uint64_t>::max() - now);
}

}  // namespace

Account authenticate_minecraft(const HttpClient& http, const MicrosoftTokens& tokens) {
  const std::string user_token = xbox_user_token(http, tokens.access_token);
  // The XSTS token is fetched first, as the argument of the login.
  const McLogin login = login_with_xbox(http, xsts_identity_token(http, user_token));
  const McProfile profile = fetch_profile(http, login.access_token);
  // The expiry is counted from here, after the profile has arrived. The refresh token is passed
  // through from `tokens`.
  return {.name = profile.name,
          .uuid = profile.id,
          .mc_access_token = login.access_token,
          .mc_expires_at = seconds_from_now(login.expires_in),
          .ms_refresh_token = tokens.refresh_token};
}

}  // namespace orvel
