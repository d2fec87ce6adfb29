#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "accounts/texture_image.h"
#include "net/http.h"

// Skins on the game's profiles.
namespace orvel {

struct Skin {
  std::string png;
  SkinModel model = SkinModel::classic;
};

struct PlayerSkin {
  std::string player_name;  ///< in its registered spelling
  Skin skin;
};

/// Puts the skin on the active account's profile.
void upload_skin(const std::filesystem::path& data_dir, const HttpClient& http, const Skin& skin);

/// The skin that any player wears now.
PlayerSkin fetch_player_skin(const HttpClient& http, const std::string& name);

/// The PNG that an account wears, from a cache that is renewed after a day and serves for as long
/// as that fails. Never fails.
std::optional<std::string> account_skin(const std::filesystem::path& data_dir,
                                        const HttpClient& http, const std::string& uuid);

}  // namespace orvel
