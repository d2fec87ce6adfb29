#include "instances/categories.h"

#include <algorithm>
#include <array>

#include "base/locks.h"
#include "base/scope_exit.h"
#include "instances/counted_copy.h"
#include "io/files.h"
#include "io/swap.h"

namespace orvel {
namespace {

constexpr std::string_view SAVES = "saves";

struct ImportCategory {
  std::string_view key;
  std::vector<std::string_view> paths;  ///< of files or folders in the game folder
};

const std::array<ImportCategory, 7> CATEGORIES{{
    {"options", {"options.txt", "optionsof.txt"}},
    {"servers", {"servers.dat"}},
    {"resourcepacks", {"resourcepacks"}},
    {"shaders", {"shaderpacks", "optionsshaders.txt"}},
    {"config", {"config"}},
    {"mods", {"mods"}},
    {"saves", {SAVES}},
}};

const std::vector<std::string_view>& category_paths(const std::string& key) {
  const auto* const found = std::ranges::find(CATEGORIES, key, &ImportCategory::key);
  if (found == CATEGORIES.end()) fail("Unknown category: {}", key);
  return found->paths;
}

/// Players share a file or a folder between instances by linking it.
bool is_same_file(const fs::path& a, const fs::path& b) {
  const auto first = platform::try_file_status(a);
  const auto second = platform::try_file_status(b);
  return first && second && first->id == second->id;
}

/// A file that is already the copy, as when an import is tried again, must not take the place of
/// the backup that holds the player's own.
void back_up(const fs::path& file, const fs::path& replacement) {
  const std::string backup = file.string() + ".bak";
  with_context(backup, [&] {
    if (!platform::is_file(backup) || read_file(file) != read_file(replacement))
      copy_regular_file(file, backup, Durability::flushed);
  });
}

/// The copy is made inside `saves`, which may be a link to another disk, but one level down, so
/// that neither the launcher nor the game takes it for a world. What a kill left there goes first.
void replace_world(const fs::path& source, const fs::path& target, CopyStats& stats) {
  if (is_same_file(source, target)) return;
  const fs::path staging = fs::canonical(target.parent_path()) / WORLD_STAGING_FOLDER;
  static NamedLocks stagings;  // Instances can share one `saves`.
  const auto turn = stagings.lock(staging);
  with_context(staging, [&] { fs::remove_all(staging); });
  const ScopeExit clean_up([&] { remove_tree_quietly(staging); });

  const fs::path fresh = staging / "world";
  copy_tree_counted(source, fresh, stats);
  with_context(target, [&] { swap_in(fresh, target); });
}

/// The files of two worlds mixed in one folder would make a corrupt one.
void copy_saves(const fs::path& source, const fs::path& target, CopyStats& stats) {
  std::vector<fs::path> worlds;
  copy_tree_counted(source, target, stats, [&](const TreeEntry& entry) {
    const bool is_world =
        !entry.relative.has_parent_path() && platform::is_file(entry.path / "level.dat");
    if (is_world) worlds.push_back(entry.relative);
    return !is_world;
  });
  for (const fs::path& world : worlds) replace_world(source / world, target / world, stats);
}

}  // namespace

std::vector<ImportPreviewItem> import_preview_items(const fs::path& game_dir) {
  std::vector<ImportPreviewItem> items;
  for (const auto& [key, paths] : CATEGORIES) {
    CopyStats stats;
    for (const std::string_view path : paths) measure_path(game_dir / path, stats);
    items.push_back({stats.bytes, stats.files, std::string(key), stats.files > 0});
  }
  return items;
}

CopyStats copy_categories(const fs::path& source_dir, const fs::path& target_dir,
                          const std::vector<std::string>& keys) {
  if (source_dir == target_dir) fail("Choose another instance");
  std::vector<std::string_view> paths;
  for (const std::string& key : keys)
    std::ranges::copy(category_paths(key), std::back_inserter(paths));

  CopyStats stats;
  for (const std::string_view path : paths) {
    const fs::path source = source_dir / path;
    const fs::path target = target_dir / path;
    if (!platform::try_file_status(source) || is_same_file(source, target)) continue;
    if (platform::is_file(source) && platform::is_file(target)) back_up(target, source);
    if (path == SAVES) {
      copy_saves(source, target, stats);
    } else {
      copy_tree_counted(source, target, stats);
    }
  }
  return stats;
}

}  // namespace orvel
