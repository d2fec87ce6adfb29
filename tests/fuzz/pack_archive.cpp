/*
 * Unpacks the input as a modpack, first as the raw archive and then as the content of a
 * well-formed one, and inspects what lands on disk. Both rounds share one game folder, so the
 * second meets whatever the first left there.
 */
#include <cstdlib>

#include "base/scope_exit.h"
#include "io/files.h"
#include "io/tree.h"
#include "io/zip.h"
#include "modpacks/archive.h"
#include "modpacks/pack_index.h"

namespace {

using namespace orvel;

void expect_inside(const fs::path& path, const fs::path& folder) {
  // The added slash makes `/t/game2/a` fail for the folder `/t/game`.
  if (!path.lexically_normal().native().starts_with(folder.native() + '/')) std::abort();
}

/// Whatever the archive holds, nothing but plain files inside the game folder comes of it.
void unpack(const fs::path& archive, const fs::path& root) {
  const fs::path game_dir = root / "instances/one/game";
  attempt([&] {
    const modpacks::Index index = modpacks::read_mrpack_index(archive);
    modpacks::read_pack_dependencies(index);
    for (const auto& download : modpacks::plan_downloads(index))
      expect_inside(download.path.under(game_dir), game_dir);
  });
  // Tried separately, so a refused index does not keep the overrides from being unpacked.
  attempt([&] { modpacks::extract_overrides(archive, game_dir); });
  const auto check = [&](const TreeEntry& entry) {
    if (entry.status.kind == platform::FileKind::link) std::abort();
    if (entry.status.kind == platform::FileKind::file && entry.path != archive)
      expect_inside(entry.path, game_dir);
    return true;
  };
  // Starts at the root, so a file that climbed out with `../../../a` is still found. Links are not
  // followed but reported as links.
  walk_tree(root, platform::Follow::nothing, check, Unreadable::skip);
}

/// Random bytes seldom pass for a zip archive, so they are also tried inside a sound one.
void write_sound_archive(const fs::path& archive, std::string_view bytes) {
  ZipWriter zip(archive);
  zip.add_bytes("modrinth.index.json", bytes);
  // No slash is added: the input "/a" gives `overrides/a`, while "-a" gives `overrides-a`.
  zip.add_bytes("overrides" + std::string(bytes.substr(0, 200)), "content");
  zip.finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  const fs::path root = unique_temporary_path(fs::temp_directory_path());
  const ScopeExit clean_up([&] { remove_tree(root); });
  fs::create_directories(root);
  const fs::path archive = root / "pack.mrpack";
  platform::File::create_new(archive).write({bytes, size});
  unpack(archive, root);
  write_sound_archive(archive, {bytes, size});
  unpack(archive, root);
  return 0;
}
