#pragma once

#include <string>

#include "game/installation.h"

namespace orvel {

/// Fetches the objects of a stored asset index. Gives the folder in which the game finds them: for
/// old versions, which know no hashes, one where they are also laid out by name.
fs::path install_assets(const Installation& installation, const std::string& index_id,
                        const fs::path& game_dir);

}  // namespace orvel
