#pragma once

#include <string>

#include "platform/file.h"

// The layout of the data folder. Each feature names its own files below it.
namespace orvel {

fs::path default_data_dir();

/// Refuses all but a non-empty text of ASCII letters, digits and "-".
void check_instance_id(const std::string& id);

fs::path instances_dir(const fs::path& data_dir);
/// Checks the id, so that none can lead elsewhere.
fs::path instance_dir(const fs::path& data_dir, const std::string& id);
/// The folder that the game runs in.
fs::path instance_game_dir(const fs::path& data_dir, const std::string& id);

}  // namespace orvel
