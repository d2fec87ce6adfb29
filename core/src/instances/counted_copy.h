#pragma once

#include "io/tree.h"

// Copying and measuring a game's content. Links, pipes and devices are passed over, and so are,
// below the root, the lock files of worlds and the launcher's own menu pack and staging folder.
namespace orvel {

/// The folder in `saves` that holds a world while it is being copied.
constexpr std::string_view WORLD_STAGING_FOLDER = ".orvel-unfinished-import";

/// Merges `source` into `target` and adds what it copied to `stats`. `wanted` can leave out more.
void copy_tree_counted(const fs::path& source, const fs::path& target, CopyStats& stats,
                       const TreeVisitor& wanted = {});

/// Adds what a copy of `path` would hold. What cannot be read counts as nothing.
void measure_path(const fs::path& path, CopyStats& stats);

}  // namespace orvel
