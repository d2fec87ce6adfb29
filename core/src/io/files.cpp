/*
 * Reads, replaces, copies, lists and removes files for the rest of the program. Replacements go
 * through a `PendingFile`, so the target changes by a rename after the new content is complete.
 * Failures are thrown, except in the variants that turn a missing path into an empty result and
 * the quiet ones that ignore errors.
 */
#include "io/files.h"

#include "base/encoding.h"
#include "base/stop.h"
#include "base/time.h"

namespace orvel {

using platform::File;

fs::path checked_path(fs::path path) {
  if (path.native().find('\0') != std::string::npos) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument));
  }
  return path;
}

std::string read_file(const fs::path& path, uint64_t offset) {
  File file = File::open(path);
  if (offset > 0) file.seek(offset);
  std::string bytes;
  // An empty piece marks the end of the file.
  for (auto piece = file.read(); !piece.empty(); piece = file.read()) bytes += piece;
  return bytes;
}

std::optional<std::string> read_file_if_exists(const fs::path& path) {
  try {
    // Opens the file without asking first whether it exists, so it cannot vanish between a test
    // and the read.
    return read_file(path);
  } catch (const std::exception& error) {
    if (is_not_found(error)) return std::nullopt;
    throw;
  }
}

std::string file_digest(Algorithm algorithm, const fs::path& path) {
  File file = File::open(path);
  Digest digest(algorithm);
  for (auto piece = file.read(); !piece.empty(); piece = file.read()) {
    // Asked before each piece, so that hashing a large file can be broken off.
    throw_if_stopped();
    digest.update(piece);
  }
  return hex_encode(digest.finish());
}

void write_atomic(const fs::path& path, std::string_view bytes, platform::Access access) {
  const StopScope shielded;  // A record that is being saved at shutdown is still saved.
  // "instance.json" is written through "instance.tmp". Files that differ only in their extension
  // share that name, and the lock in `PendingFile` makes their writers take turns.
  PendingFile pending(path, fs::path(path).replace_extension("tmp"), access);
  pending.file().write(bytes);
  pending.commit();
}

void replace_file(const fs::path& path, std::string_view bytes) {
  // The temporary name is a random one, so a "<stem>.tmp" that belongs to someone else is not
  // overwritten.
  PendingFile pending(path);
  pending.file().write(bytes);
  pending.commit();
}

bool copy_regular_file(const fs::path& source, const fs::path& target, Durability durability) {
  const auto existing = platform::try_file_status(target);
  // Compares what the paths lead to, not their texts, so a link to the source is recognised as the
  // same file.
  if (existing && existing->id == platform::file_status(source).id) return false;
  File original = File::open(source);
  PendingFile pending(target);
  pending.file().copy_from(original);
  pending.commit(durability);
  return true;
}

fs::path set_aside(const fs::path& path) {
  // An earlier casualty of the same second keeps its name.
  for (uint64_t seconds = unix_now();; ++seconds) {
    fs::path aside = fmt::format("{}.corrupt-{}", path.string(), seconds);
    if (platform::is_file(aside)) continue;
    fs::rename(path, aside);
    return aside;
  }
}

void create_parent_dirs(const fs::path& path) {
  // A bare file name has no parent, and `create_directories` would fail on an empty path.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
}

void remove_file(const fs::path& path) {
  // `fs::remove` would delete an empty folder and accept a missing file; this status call throws
  // for the latter. A link to a folder is not followed and so can be removed.
  if (platform::file_status(path, platform::Follow::nothing).kind == platform::FileKind::folder)
    throw std::system_error(std::make_error_code(std::errc::is_a_directory));
  fs::remove(path);
}

void remove_quietly(const fs::path& path) noexcept {
  // `checked_path` throws on a NUL, so it has to stay within `attempt`: an exception that left a
  // `noexcept` function would end the program.
  attempt([&] { fs::remove(checked_path(path)); });
}

void remove_tree(const fs::path& path) {
  // Called for its exception alone: `remove_all` reports a missing path as zero removed entries,
  // not as an error.
  platform::file_status(path, platform::Follow::nothing);
  fs::remove_all(path);
}

void remove_tree_quietly(const fs::path& path) noexcept {
  attempt([&] { fs::remove_all(checked_path(path)); });
}

std::vector<std::string> list_folder(const fs::path& folder) {
  std::vector<std::string> names;
  // The iterator leaves out "." and "..".
  for (const auto& entry : fs::directory_iterator(checked_path(folder)))
    names.push_back(entry.path().filename());
  return names;
}

std::vector<std::string> list_folder_if_exists(const fs::path& folder) {
  try {
    return list_folder(folder);
  } catch (const std::exception& error) {
    if (is_not_found(error)) return {};
    throw;
  }
}

}  // namespace orvel
