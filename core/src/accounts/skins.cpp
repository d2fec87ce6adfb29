/*
 * Uploads skins to the active account's profile and fetches the ones that players wear. A lookup
 * by name goes from the name to an id, from the id to the session profile, and from there to the
 * PNG. `account_skin` starts at the UUID and keeps its result in a file that `upload_skin` also
 * writes, so both have to take the path from `cache_file`.
 */
#include "accounts/skins.h"

#include "accounts/profile_service.h"
#include "accounts/profile_textures.h"
#include "base/text.h"
#include "io/files.h"
#include "json/value.h"
#include "net/addresses.h"

namespace orvel {
namespace {

using json::Value;

constexpr uint64_t CACHE_LIFE_SECS = 86'400;

std::string without_dashes(const std::string& uuid) { return replace_all(uuid, "-", ""); }

/// Nothing for a text that is no UUID, so that none can lead elsewhere.
std::optional<fs::path> cache_file(const fs::path& data_dir, const std::string& uuid) {
  // A UUID with dashes and the same one without them lead to the same file.
  if (!is_dashed_hex(uuid)) return std::nullopt;
  return data_dir / "skins" / (without_dashes(uuid) + ".png");
}

bool is_fresh(const fs::path& file) {
  const auto status = platform::try_file_status(file);
  if (!status || !status->modified) return false;
  const uint64_t now = unix_now();
  // A file dated in the future counts as stale, and testing that first keeps the unsigned
  // subtraction from wrapping. An age of 86,399 seconds is still fresh, 86,400 is not.
  return *status->modified <= now && now - *status->modified < CACHE_LIFE_SECS;
}

std::string session_profile_url(const std::string& uuid) {
  return address::SESSION_PROFILES + "/" + without_dashes(uuid);
}

Response look_up(const HttpClient& http, const std::string& url) {
  Response response = http.send({.url = url, .time_limit = PROFILE_TIME_LIMIT});
  // These two get their own sentence, so they must be handled before the general check.
  if (response.status() == 204 || response.status() == 404)
    fail("No player with that name was found");
  check_lookup(response);
  return response;
}

Value look_up_json(const HttpClient& http, const std::string& url) {
  return json::parse_record_json<Value>(look_up(http, url).bytes());
}

}  // namespace

void upload_skin(const fs::path& data_dir, const HttpClient& http, const Skin& skin) {
  // Comes first, so that an unusable file fails before the account is loaded or anything is sent.
  check_skin_png(skin.png);
  const Account account = account_for_profile_change(data_dir, http);
  const Body form = multipart_body({{"variant", std::string(json::text_of(skin.model))},
                                    {"file", skin.png, "skin.png", "image/png"}});
  check_accepted(http.send({.method = Method::post,
                            .url = address::GAME_PROFILE + "/skins",
                            .headers = bearer(account.mc_access_token),
                            .body = form,
                            .time_limit = std::chrono::seconds(30)}),
                 "skin");
  // The cache would otherwise go on showing the old skin for a day.
  if (const auto file = cache_file(data_dir, account.uuid))
    attempt([&] { write_atomic(*file, skin.png); });
}

PlayerSkin fetch_player_skin(const HttpClient& http, const std::string& name) {
  const std::string typed = trim(name);
  // The name becomes part of an address, so it is checked before any request.
  if (typed.size() > 16 || !is_ascii_word(typed, "_"))
    fail("A player name has 1 to 16 letters, digits or underscores");
  const Value player = look_up_json(http, address::NAME_LOOKUP + "/" + typed);
  const std::string id = json::json_string_field(player, "id");
  // The id goes into the next address, hence the demand for 32 hexadecimal digits without dashes.
  if (id.size() != 32 || !is_dashed_hex(id) || contains(id, "-"))
    fail("Mojang returned an unexpected answer");

  const ProfileSkin worn = read_profile_skin(look_up_json(http, session_profile_url(id)));
  auto png = look_up(http, worn.url).bytes_within(MAX_SKIN_BYTES);
  if (!png) fail("The skin file is too large");
  return {json::as_text(json::member(player, "name")).value_or(typed),
          {std::move(*png), worn.slim ? SkinModel::slim : SkinModel::classic}};
}

std::optional<std::string> account_skin(const fs::path& data_dir, const HttpClient& http,
                                        const std::string& uuid) {
  const auto file = cache_file(data_dir, uuid);
  if (!file) return std::nullopt;
  std::optional<std::string> png;
  attempt([&] { png = read_file(*file); });
  // A stale picture stays in `png` as the fallback for a failed renewal.
  if (png && is_fresh(*file)) return png;
  attempt([&] {
    // `png` changes only once the whole chain has succeeded. If just the write below fails, the
    // new picture is still returned.
    png = http.get(read_profile_skin(http.get_json<Value>(session_profile_url(uuid))).url).bytes();
    write_atomic(*file, *png);
  });
  return png;
}

}  // namespace orvel
