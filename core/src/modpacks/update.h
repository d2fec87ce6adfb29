#pragma once

#include "modpacks/pack_files.h"

namespace orvel::modpacks {

/// Moves an instance to the newest version of its pack. Nothing in the instance changes until all
/// new files are at hand, a failure after that puts the old ones back, and the worlds that it has
/// are never touched. The caller holds the content lock and keeps the game from starting.
Instance update_instance_modpack(const fs::path& data_dir, const HttpClient& http,
                                 const Instance& instance, const Progress& progress);

}  // namespace orvel::modpacks
