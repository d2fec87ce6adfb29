#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/installation.h"
#include "game/version.h"

// Version documents and loader profiles, as a start needs them.
namespace orvel {

/// The vendor's configuration of the game's logger. Up to 1.18.1 it is all that keeps a chat
/// message from running code.
struct LoggingConfig {
  std::string argument;  ///< for the JVM, with "${path}" for the file
  std::string id;
  std::optional<std::string> sha1;  ///< none when the document names no digest
  std::string url;
};

struct GameVersion {
  VersionJson record;
  std::optional<LoggingConfig> logging;
};

struct Profile {
  LoaderProfile record;
  bool replaces_logging = false;  ///< even with none: most Forge builds bring their own
  std::optional<LoggingConfig> logging;
};

GameVersion parse_version_json(std::string_view document);
Profile parse_profile(std::string_view document);

/// The stored document; if that is missing or does not read, the one that the manifest names.
GameVersion load_game_version(const Installation& installation, const std::string& id);

/// The stored profile; nothing if it is missing or does not read.
std::optional<Profile> read_stored_profile(const fs::path& data_dir, const std::string& id);

/// Lays a loader's profile over the game's version.
GameVersion merge_loader_profile(GameVersion game, const Profile& profile);

/// The version's arguments as lists, whichever form its document has.
Arguments arguments_of(const VersionJson& version);

Download client_download(const fs::path& data_dir, const VersionJson& version);

}  // namespace orvel
