/*
 * Reads a folder's entries for display, copies outside files into a folder under their own last
 * name, and finds a folder that the file manager can open.
 */
#include "instances/game_files.h"

#include "base/error.h"
#include "base/sort.h"
#include "base/text.h"
#include "io/files.h"
#include "platform/system.h"

namespace orvel {
namespace {

using platform::FileKind;

std::string last_component(const std::string& path) {
  std::vector<std::string> names = split(path, "/");
  // Empty parts and "." are dropped, so "a//b/." gives "b"; a path ending in ".." fails, as it
  // names no file to copy to.
  std::erase_if(names, [](const std::string& name) { return name.empty() || name == "."; });
  if (names.empty() || names.back() == "..") fail("invalid file");
  return names.back();
}

}  // namespace

std::vector<FileEntry> list_file_entries(const fs::path& folder) {
  std::vector<FileEntry> entries;
  for (const std::string& name : list_folder_if_exists(folder)) {
    const auto status = platform::try_file_status(folder / name, platform::Follow::nothing);
    if (!status || !is_utf8(name) || contains(name, "\\")) continue;
    const bool is_dir = status->kind == FileKind::folder;
    entries.push_back({name, is_dir, is_dir ? 0 : status->size, status->modified});
  }
  sort_by_key(entries, [](const FileEntry& entry) {
    // False sorts before true, so the negated flag puts folders first.
    return std::pair(!entry.is_dir, to_lower(entry.name));
  });
  return entries;
}

uint64_t copy_files_into(const fs::path& folder, const std::vector<std::string>& sources) {
  fs::create_directories(folder);
  uint64_t copied = 0;
  for (const std::string& source : sources) {
    const fs::path target = folder / last_component(source);
    if (platform::file_status(source).kind == FileKind::file && copy_regular_file(source, target))
      ++copied;
  }
  return copied;
}

// Climbs until a folder is found: for a file /a/b/c.txt it opens /a/b. The root has no relative
// part, which ends the loop there.
void open_in_explorer(fs::path path) {
  while (!platform::is_folder(path) && path.has_relative_path()) path = path.parent_path();
  platform::open_path(path);
}

}  // namespace orvel
