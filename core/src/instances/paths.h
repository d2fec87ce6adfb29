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

/// The place of `rel` in the game folder; the empty text is that folder itself. A text that could
/// lead elsewhere fails with "invalid path: <rel>". Touches nothing on disk.
fs::path resolve_game_path(const fs::path& data_dir, const std::string& id, const std::string& rel);

/// The folder `saves/<world>`, which must hold a `level.dat`.
fs::path find_world_folder(const fs::path& data_dir, const std::string& id,
                           const std::string& world);

}  // namespace orvel
