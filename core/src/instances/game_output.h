#pragma once

#include <string>
#include <vector>

#include "instances/file_records.h"
#include "platform/file.h"

// What the game leaves in its folder for the page to show: worlds, screenshots and the log.
namespace orvel {

/// The worlds of a game folder, the last saved first.
std::vector<WorldInfo> load_world_infos(const fs::path& game_dir);

/// A screenshot as a data URL. The name is judged before the instance is looked up.
std::string load_screenshot(const fs::path& data_dir, const std::string& id,
                            const std::string& name);

/// The end of the game's current log, from the start of a line on; empty when there is no log.
std::string read_log_tail(const fs::path& game_dir);

}  // namespace orvel
