/*
 * Turns an instance found by a scan into one of the launcher's own. The caller first looks it up
 * in a new scan by launcher, folder and perhaps name, then passes the record on to be imported.
 * The import checks the loader version before anything is made, then copies the game folder while
 * the new instance is being added.
 */
#include "launchers/import.h"

#include <set>

#include "base/error.h"
#include "base/text.h"
#include "instances/store.h"
#include "io/tree.h"

namespace orvel {
namespace {

/// What is left out at the top of the game folder.
const std::set<std::string_view> EXTERNAL_COPY_SKIP{
    // Logs and caches
    "logs", "crash-reports", "cache", "webcache", "webcache2", "shadercache", "usercache.json",
    // The game, its loaders and Java
    "assets", "versions", "libraries", "runtime", ".fabric",
    // The official launcher's own files
    "launcher_log.txt", "launcher_profiles.json", "launcher_accounts.json",
    "launcher_settings.json", "launcher_ui_state.json", "launcher_profiles_microsoft_store.json",
    "launcher_accounts_microsoft_store.json"};

void copy_external_game_folder(const fs::path& source, const fs::path& data_dir,
                               const std::string& id) {
  // The source may contain the launcher's data folder, and with it the copy itself.
  const platform::FileId own_folder = platform::file_status(instance_dir(data_dir, id)).id;
  // The whole relative path is compared with the list, so `logs` at the top is left out while
  // `config/logs` is copied. The instance's own folder is known by its file id, whatever path
  // leads to it; without that test the copy could descend into itself.
  copy_tree(source, instance_game_dir(data_dir, id), Links::require, [&](const TreeEntry& entry) {
    return entry.status.id != own_folder && !EXTERNAL_COPY_SKIP.contains(entry.relative.native());
  });
}

}  // namespace

ExternalInstance find_external_instance(const std::vector<DetectedLauncher>& groups,
                                        const std::string& launcher, const std::string& game_dir,
                                        const std::optional<std::string>& name) {
  for (const DetectedLauncher& group : groups) {
    if (group.name != launcher) continue;
    for (const ExternalInstance& instance : group.instances) {
      // The reply showed bytes that are not UTF-8 as U+FFFD, so the stored path gets the same
      // replacement before the comparison. Without a name, the first instance with this folder is
      // taken.
      if (lossy_utf8(instance.game_dir) == game_dir && (!name || instance.name == name))
        return instance;
    }
  }
  fail("this instance was not found any more");
}

Instance import_external_instance(const fs::path& data_dir, const ExternalInstance& source) {
  const bool is_modded = source.loader != Loader::vanilla;
  if (is_modded && !source.loader_version)
    fail("the mod loader version of this instance is unknown");

  const std::string name(first_chars(source.name, MAX_INSTANCE_NAME_LENGTH));
  // The copy needs the id that `add_instance` has given, and it runs inside the callback so that
  // its failure is a failure of the adding as well.
  return add_instance(data_dir, name, source.mc_version, source.loader, [&](Instance& made) {
    // A version recorded beside a vanilla loader is not carried over.
    if (is_modded) made.loader_version = source.loader_version;
    copy_external_game_folder(source.game_dir, data_dir, made.id);
  });
}

}  // namespace orvel
