#pragma once

#include <string>
#include <vector>

#include "json/value_fwd.h"

// The skin and the capes that a profile names. Every address given here is an https one on the
// game's texture host.
namespace orvel {

struct ProfileSkin {
  std::string url;
  bool slim = false;
};

struct ProfileCape {
  bool active = false;
  std::string alias;
  std::string id;
  std::string url;
};

/// Reads the session server's answer; fails with a sentence for the user.
ProfileSkin read_profile_skin(const json::Value& profile);

/// Reads the game services' answer. Capes with an unusable id or address are left out.
std::vector<ProfileCape> read_profile_capes(const json::Value& profile);

bool is_cape_id(std::string_view text);

}  // namespace orvel
