/*
 * Extracts skins and capes from player profiles. A skin is described by a Base64-encoded JSON
 * document inside the profile's properties, while capes stand directly in a list. The addresses of
 * both pass through the same check, which ties them to the texture server. A bad skin address is
 * an error for the caller, but a bad cape is merely left out.
 */
#include "accounts/profile_textures.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/text.h"
#include "json/value.h"
#include "net/addresses.h"
#include "net/url.h"

namespace orvel {
namespace {

using json::as_text;
using json::json_string_field;
using json::member;
using json::Value;

/// The services still name their textures with "http://".
std::string secure_texture_url(const std::string& named) {
  std::string url = with_tls(named);
  // The slash is part of the comparison, because without it a longer host name that begins with
  // the same text would match too.
  const std::string root = address::TEXTURES + "/";
  if (!url.starts_with(root)) fail("The skin is not on Mojang's texture server");
  if (url == root || url.find_first_of(" #?") != std::string::npos)
    fail("The skin address is not valid");
  return url;
}

Value read_textures_property(const Value& profile) {
  const auto& properties = json::elements(member(profile, "properties"));
  const auto found = std::ranges::find_if(properties, [](const Value& property) {
    return json_string_field(property, "name") == "textures";
  });
  if (found == properties.end()) fail("This player has no skin data");
  // Only a parse error is translated into a message here; other exceptions pass through unchanged.
  try {
    const auto bytes = base64_decode(json_string_field(*found, "value"));
    return json::parse_record_json<Value>(bytes.value_or(""));
  } catch (const json::ParseError&) {
    fail("The skin data is damaged");
  }
}

std::optional<ProfileCape> read_profile_cape(const Value& entry) {
  // Control characters are removed before the cut to 40 characters, so they do not use up the
  // length.
  const std::string alias = without_controls(as_text(member(entry, "alias")).value_or("Cape"));
  ProfileCape cape{.active = json_string_field(entry, "state") == "ACTIVE",
                   .alias = std::string(first_chars(alias, 40)),
                   .id = json_string_field(entry, "id")};
  if (!is_cape_id(cape.id)) return std::nullopt;
  // A refused address makes secure_texture_url throw, and attempt turns that into false, so one
  // bad entry does not cost the player the other capes.
  if (!attempt([&] { cape.url = secure_texture_url(json_string_field(entry, "url")); }))
    return std::nullopt;
  return cape;
}

}  // namespace

ProfileSkin read_profile_skin(const Value& profile) {
  const Value document = read_textures_property(profile);
  const Value& skin = member(member(document, "textures"), "SKIN");
  const auto url = as_text(member(skin, "url"));
  if (!url) fail("This player uses a default skin");
  // Only the exact text "slim" gives true.
  return {secure_texture_url(*url), json_string_field(member(skin, "metadata"), "model") == "slim"};
}

std::vector<ProfileCape> read_profile_capes(const Value& profile) {
  std::vector<ProfileCape> capes;
  for (const Value& entry : json::elements(member(profile, "capes"))) {
    if (auto cape = read_profile_cape(entry)) capes.push_back(std::move(*cape));
  }
  return capes;
}

bool is_cape_id(std::string_view text) {
  // The limit of 64 leaves ample room for a dashed UUID with its 36 characters. The same test
  // covers ids read from a profile and ids given to set_active_cape, so a change here affects
  // both.
  return !text.empty() && text.size() <= 64 && is_dashed_hex(text);
}

}  // namespace orvel
