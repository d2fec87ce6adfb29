/*
 * Writes the input into the files of an imitated launcher folder, runs four readers over it and
 * checks the instances they return. The readers are called without `attempt`, so an exception from
 * one of them also ends the run.
 */
#include <cstdlib>

#include "base/scope_exit.h"
#include "base/text.h"
#include "io/files.h"
#include "launchers/readers.h"

namespace {

using namespace orvel;

/// A name goes into an instance's record, so it must be text.
void check(const std::vector<ExternalInstance>& instances) {
  for (const ExternalInstance& instance : instances) {
    if (!is_utf8(instance.name) || !is_utf8(instance.mc_version)) std::abort();
    if (!platform::is_folder(instance.game_dir)) std::abort();
  }
}

void lay_out(const fs::path& path, std::string_view bytes) {
  create_parent_dirs(path);
  // The folder is reused for every input, so the previous file has to go first.
  remove_quietly(path);
  platform::File::create_new(path).write(bytes);
}

}  // namespace

/// The input stands in for every file that the readers know. None of them may throw.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  static const fs::path root = unique_temporary_path(fs::temp_directory_path());
  // Declared after `root`, so it is destroyed first and can still use the path.
  static const ScopeExit clean_up([] { remove_tree_quietly(root); });
  for (const char* file :
       {"instances/a/mmc-pack.json", "instances/b/instance.cfg", "a/minecraftinstance.json",
        "launcher_profiles.json", "versions/neoforge-1/neoforge-1.json", "app.db",
        "profiles/a/profile.json"}) {
    lay_out(root / file, {bytes, size});
  }
  // Instance b gets a well-formed component list, so its `instance.cfg` is the only part that
  // varies.
  lay_out(root / "instances/b/mmc-pack.json",
          R"({"components":[{"uid":"net.minecraft","version":"1"}]})");
  for (const char* folder : {"instances/a/minecraft", "instances/b/minecraft"})
    fs::create_directories(root / folder);

  check(read_multimc_instances(root));
  check(read_curseforge_instances(root));
  check(read_official_profiles(root));
  const auto [instances, note] = read_modrinth_app_profiles(root);
  check(instances);
  // A note must come exactly when there are no instances.
  if (instances.empty() != note.has_value()) std::abort();
  return 0;
}
