/*
 * Loads the active account's capes with their pictures, and changes which cape is worn. Both
 * operations begin with an authorized request, which needs a Microsoft account and may first renew
 * and save its token. The pictures are fetched one by one without that authorization and are
 * embedded as data URLs.
 */
#include "accounts/capes.h"

#include "accounts/profile_service.h"
#include "accounts/profile_textures.h"
#include "accounts/texture_image.h"
#include "base/encoding.h"
#include "json/value.h"
#include "net/addresses.h"

namespace orvel {
namespace {

Request authorized_request(const std::filesystem::path& data_dir, const HttpClient& http,
                           const std::string& url) {
  return {.url = url,
          .headers = bearer(account_for_profile_change(data_dir, http).mc_access_token),
          .time_limit = PROFILE_TIME_LIMIT};
}

std::optional<std::string> fetch_image(const HttpClient& http, const std::string& url) {
  std::optional<Response> response;
  // A request that throws leaves the response empty, so one unreachable picture costs only its own
  // cape and not the whole list.
  attempt([&] { response.emplace(http.send({.url = url, .time_limit = PROFILE_TIME_LIMIT})); });
  if (!response || !response->succeeded()) return std::nullopt;
  return response->bytes_within(MAX_CAPE_BYTES);
}

}  // namespace

OwnedCapes fetch_owned_capes(const std::filesystem::path& data_dir, const HttpClient& http) {
  Response response = http.send(authorized_request(data_dir, http, address::GAME_PROFILE));
  // These two come before check_lookup, which would report them only as a number.
  if (response.status() == 401 || response.status() == 403)
    fail("Sign in again to load your capes");
  check_lookup(response);
  const auto profile = json::parse_record_json<json::Value>(response.bytes());

  OwnedCapes owned;
  for (const ProfileCape& cape : read_profile_capes(profile)) {
    if (const auto png = fetch_image(http, cape.url))
      owned.capes.push_back({cape.active, cape.alias, cape.id, to_data_url("image/png", *png)});
  }
  return owned;
}

void set_active_cape(const std::filesystem::path& data_dir, const HttpClient& http,
                     const std::optional<std::string>& id) {
  Request request = authorized_request(data_dir, http, address::GAME_PROFILE + "/capes/active");
  request.method = id ? Method::put : Method::remove;
  if (id) {
    // The id is refused before the change is sent, although the token may already have been
    // renewed above.
    if (!is_cape_id(*id)) fail("Invalid cape");
    request.body = json_body(json::Value{{"capeId", *id}});
  }
  check_accepted(http.send(std::move(request)), "change");
}

}  // namespace orvel
