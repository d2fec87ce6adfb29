/*
 * Gathers instances by running each launcher's reader on its usual folders, which are derived from
 * environment variables, and then on a folder the user chose. Groups are appended in a fixed
 * order, and most are left out when empty. The Modrinth App's usual places and an extra folder
 * without results still give a group, whose note says why nothing was found.
 */
#include "launchers/scan.h"

#include "base/error.h"
#include "base/text.h"
#include "io/path_names.h"
#include "launchers/readers.h"
#include "platform/system.h"

namespace orvel {
namespace {

using platform::environment_variable;

void push_launcher_group(std::vector<DetectedLauncher>& groups, std::string name,
                         std::vector<ExternalInstance> instances) {
  if (!instances.empty()) groups.push_back({std::move(name), std::move(instances)});
}

/// This group is listed even when it is empty, with a note that says why.
DetectedLauncher find_modrinth_app(const fs::path& app_data) {
  std::vector<fs::path> roots{app_data};
  // This adds a second root, so the app is looked for under both Windows data folders.
  if (const auto local = environment_variable("LOCALAPPDATA")) roots.emplace_back(*local);
  const auto candidates = modrinth_app_folders(roots);

  DetectedLauncher group{
      .name = "Modrinth App",
      .note = "Not found. Looked in: " + join({candidates.begin(), candidates.end()}, ", ")};
  for (const fs::path& folder : candidates) {
    if (!platform::is_folder(folder)) continue;
    auto [instances, note] = read_modrinth_app_profiles(folder);
    // No note means that instances were found, and the search ends with this folder. Otherwise the
    // next candidate is tried.
    if (!note) return {group.name, std::move(instances)};
    // Replaces the "Not found" text, or an earlier folder's note, so the last existing folder's
    // reason is the one shown.
    group.note = fmt::format("{} ({})", *note, folder.string());
  }
  return group;
}

std::vector<DetectedLauncher> scan_usual_places() {
  // The Windows variables are set where a launcher runs under Wine.
  const auto roaming = environment_variable("APPDATA");
  const auto profile = environment_variable("USERPROFILE");
  const auto home = environment_variable("HOME");
  const fs::path app_data = roaming ? fs::path(*roaming) : platform::user_data_dir();

  std::vector<DetectedLauncher> groups{find_modrinth_app(app_data)};
  push_launcher_group(groups, "Prism Launcher", read_multimc_instances(app_data / "PrismLauncher"));
  push_launcher_group(groups, "PolyMC", read_multimc_instances(app_data / "PolyMC"));
  // The Windows profile folder goes before HOME. If neither is set, this launcher is skipped.
  if (const std::optional<fs::path> root = profile ? profile : home) {
    push_launcher_group(
        groups, "CurseForge",
        read_curseforge_instances(*root / "curseforge" / "minecraft" / "Instances"));
  }
  // `app_data` does not serve here: without APPDATA it is the user's data folder, while
  // `.minecraft` is looked for directly in the home folder.
  if (const std::optional<fs::path> root = roaming ? roaming : home) {
    push_launcher_group(groups, "Minecraft Launcher", read_official_profiles(*root / ".minecraft"));
  }
  return groups;
}

std::vector<DetectedLauncher> scan_extra_folder(const fs::path& folder) {
  std::string label = file_name_lossy(folder);
  // A path such as the root has no last name, so the whole path becomes the label.
  if (label.empty()) label = folder;

  std::vector<DetectedLauncher> groups;
  // Either sign is enough. Unlike the groups below, this one is added even when empty, with its
  // note.
  if (platform::is_file(folder / "app.db") || platform::is_folder(folder / "profiles")) {
    auto [instances, note] = read_modrinth_app_profiles(folder);
    groups.push_back(
        {fmt::format("Modrinth App ({})", label), std::move(instances), std::move(note)});
  }
  auto multimc = read_multimc_instances(folder);
  // The user may have chosen the `instances` folder itself, while the reader expects its parent.
  // Trailing separators go first, because `parent_path` of "a/instances/" is "a/instances" and not
  // "a".
  if (multimc.empty() && label == "instances") {
    multimc = read_multimc_instances(without_trailing_separators(folder).parent_path());
  }
  push_launcher_group(groups, fmt::format("Prism / MultiMC ({})", label), std::move(multimc));
  // The readers do not exclude one another, so one folder can yield several groups.
  push_launcher_group(groups, fmt::format("CurseForge ({})", label),
                      read_curseforge_instances(folder));
  if (groups.empty())
    groups.push_back({.name = label, .note = "No supported launcher data found in this folder."});
  return groups;
}

}  // namespace

std::vector<DetectedLauncher> scan_launchers(const std::optional<fs::path>& extra) {
  auto groups = scan_usual_places();
  if (!extra) return groups;
  for (DetectedLauncher& group : scan_extra_folder(*extra)) {
    // Set here for every group of the extra folder, so the code that builds them need not do it.
    group.custom = true;
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace orvel
