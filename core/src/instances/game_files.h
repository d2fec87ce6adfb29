#pragma once

#include <string>
#include <vector>

#include "instances/file_records.h"
#include "platform/file.h"

// The file browser of a game folder. The paths come from `resolve_game_path`.
namespace orvel {

/// Folders first, then by name without regard to case. A link is listed as itself, never as a
/// folder. A missing folder is empty; names that are not UTF-8 are left out, and so are those with
/// a backslash, which would come back from the page as the path of another file.
std::vector<FileEntry> list_file_entries(const fs::path& folder);

/// Copies files into `folder`, which is created, replacing those of the same name. Gives how many
/// were copied: folders, pipes, devices and files that are the target itself are passed over.
uint64_t copy_files_into(const fs::path& folder, const std::vector<std::string>& sources);

/// Opens a folder in the file manager. For anything else it opens the nearest folder above, because
/// opening a file could run it.
void open_in_explorer(fs::path path);

}  // namespace orvel
