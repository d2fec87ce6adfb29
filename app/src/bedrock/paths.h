#pragma once

#include <string>

#include "platform/file.h"

// Bedrock Edition reads all of a player's data from one folder, `Users`. A profile is a folder of
// the same layout; it is played by making `Users` a link to it.
namespace orvel {

/// The id of the game's own data. It is in no list and always exists.
constexpr std::string_view DEFAULT_PROFILE = "default";

struct BedrockPaths {
  fs::path users;
  fs::path profiles;

  /// Where the game's own data is parked while `users` is a link.
  fs::path saved_original() const { return profiles / DEFAULT_PROFILE; }
};

/// Whether there is a Windows data folder, such as that of a Wine prefix, to look for the game in.
bool is_bedrock_supported();

/// Absolute paths. Fails when the game's data folder is not there.
BedrockPaths bedrock_paths();

/// Where a profile's data is at this moment. The folder need not exist; the id must.
fs::path bedrock_instance_folder(const BedrockPaths& paths, const std::string& id);

}  // namespace orvel
