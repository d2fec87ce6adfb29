#pragma once

#include "content/folder.h"

// What the page shows of an instance's content. Nothing is locked or written.
namespace orvel {

/// The files on disk with what the index knows of them, by title or else by name.
std::vector<ContentItem> list_content(const ContentScope& scope);

/// The sorted names of the worlds that a data pack can go into.
std::vector<std::string> list_world_names(const fs::path& game_dir);

}  // namespace orvel
