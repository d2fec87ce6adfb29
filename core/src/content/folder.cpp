/*
 * Works out where the content of a kind lies and how its file names are read and built. A kind is
 * the row number in one table, which holds its folder, index file, ending and noun. Reading a name
 * splits off the suffix that marks a disabled file, and building one puts it back, so the rest of
 * the code can compare files by base name.
 */
#include "content/folder.h"

#include "base/error.h"
#include "base/text.h"
#include "instances/paths.h"
#include "io/files.h"
#include "io/relative_path.h"

namespace orvel {
namespace {

constexpr std::string_view DISABLED_SUFFIX = ".disabled";

/// In the order of `Kind`.
constexpr auto KINDS = std::to_array<KindTraits>({
    {"mods", "mods.json", ".jar", "mod"},
    {"resourcepacks", "resourcepacks.json", ".zip", "resource pack"},
    {"shaderpacks", "shaders.json", ".zip", "shader"},
    {"datapacks", "datapacks.json", ".zip", "datapack"},
});

/// Listings take no lock, so a file may be gone by the time it is looked at.
bool is_plain_file(const fs::path& path) {
  try {
    return platform::file_status(path, platform::Follow::nothing).kind == platform::FileKind::file;
  } catch (const std::exception& error) {
    if (is_not_found(error)) return false;
    throw;
  }
}

}  // namespace

// `at` throws when the kind has no row, so a new kind needs one at the matching position.
const KindTraits& traits_of(Kind kind) { return KINDS.at(static_cast<size_t>(kind)); }

void check_file_name(const std::string& name) {
  if (!is_plain_name(name) || name.starts_with('.') || contains(name, ":"))
    fail("invalid file name: {}", name);
}

fs::path content_dir(const ContentScope& scope) {
  fs::path parent = instance_game_dir(scope.data_dir, scope.instance.id);
  if (scope.kind == Kind::datapack) {
    if (!scope.world) fail("pick a world for datapacks");
    // The world's name becomes part of the path, as in `saves/Home/datapacks`, so it has to pass
    // the same check as a file name.
    check_file_name(*scope.world);
    parent = parent / "saves" / *scope.world;
  }
  return parent / traits_of(scope.kind).folder;
}

ContentFile parse_content_name(const std::string& file_name) {
  if (!file_name.ends_with(DISABLED_SUFFIX)) return {file_name, file_name, true};
  // "a.jar.disabled" has 14 characters and the suffix 9, which leaves "a.jar".
  return {file_name, file_name.substr(0, file_name.size() - DISABLED_SUFFIX.size()), false};
}

std::string content_name(const std::string& base_name, bool enabled) {
  return enabled ? base_name : base_name + std::string(DISABLED_SUFFIX);
}

std::vector<ContentFile> list_content_files(const fs::path& folder, Kind kind) {
  std::vector<ContentFile> files;
  for (const std::string& name : list_folder_if_exists(folder)) {
    ContentFile file = parse_content_name(name);
    // The ending is tested on the base name, so "a.jar.disabled" still counts as a mod. The tests
    // on the name come first and spare a look at the disk.
    if (file.base_name.ends_with(traits_of(kind).ending) && is_utf8(name) &&
        is_plain_file(folder / name)) {
      files.push_back(std::move(file));
    }
  }
  return files;
}

}  // namespace orvel
