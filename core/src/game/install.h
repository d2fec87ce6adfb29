#pragma once

#include <string>
#include <vector>

#include "game/documents.h"

namespace orvel {

/// Where an installed version's files are, as far as its command line must tell.
struct InstalledFiles {
  std::vector<fs::path> libraries;
  fs::path client_jar;
  fs::path natives_dir;
  fs::path game_assets;
  fs::path logging_config;  ///< empty for a version without one
};

/// Checks every file of a version, fetches what is missing or damaged, and unpacks the natives into
/// the instance's folder.
InstalledFiles install_libraries_and_assets(const Installation& installation,
                                            const GameVersion& version,
                                            const std::string& instance_id);

}  // namespace orvel
