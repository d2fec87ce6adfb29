#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/digest.h"
#include "io/pending_file.h"
#include "platform/file.h"

// Whole files and single folders.
namespace orvel {

/// The path itself, unless it holds a NUL, at which the system would cut it short.
fs::path checked_path(fs::path path);

/// All bytes of a regular file, or those from `offset` on.
std::string read_file(const fs::path& path, uint64_t offset = 0);
/// Nothing when the file does not exist; any other failure is thrown.
std::optional<std::string> read_file_if_exists(const fs::path& path);
/// The digest of a regular file, in hexadecimal digits.
std::string file_digest(Algorithm algorithm, const fs::path& path);

/// Replaces one of the launcher's own files through `<stem>.tmp`, creating missing folders.
void write_atomic(const fs::path& path, std::string_view bytes,
                  platform::Access access = platform::Access::normal);
/// Replaces a file in a folder of the user or the game, where `<stem>.tmp` may be someone else's.
void replace_file(const fs::path& path, std::string_view bytes);
/// Copies a regular file; the target is replaced whole or not at all. A file is never copied onto
/// itself: that does nothing and gives false.
bool copy_regular_file(const fs::path& source, const fs::path& target,
                       Durability durability = Durability::lazy);

/// Renames a damaged file to `<name>.corrupt-<secs>`, so that the next save does not destroy it.
/// Gives the new path.
fs::path set_aside(const fs::path& path);

void create_parent_dirs(const fs::path& path);
/// Removes a file or a link. A folder is an error, and so is a missing file.
void remove_file(const fs::path& path);
/// Removes a file, a link or an empty folder, if it can.
void remove_quietly(const fs::path& path) noexcept;
/// Removes a file, a link or a folder with all it holds; links are never followed. A missing one is
/// an error.
void remove_tree(const fs::path& path);
/// Removes as much of a tree as it can. Links are removed, never followed.
void remove_tree_quietly(const fs::path& path) noexcept;

/// The names in a folder, in the system's order. They are bytes, not always UTF-8.
std::vector<std::string> list_folder(const fs::path& folder);
/// As `list_folder`, but a folder that does not exist is empty.
std::vector<std::string> list_folder_if_exists(const fs::path& folder);

}  // namespace orvel
