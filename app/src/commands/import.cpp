/*
 * Brings in instances found in other launchers and copies data between the launcher's own
 * instances. import_external and import_preview hold no instance, while import_from_instance and
 * sync_instance hold theirs, so that no game starts in them during the work. A hold fails with its
 * message when the game is already being prepared or running.
 */
#include "launchers/import.h"

#include <algorithm>

#include "bridge/states.h"
#include "commands/commands.h"
#include "instances/categories.h"
#include "instances/store.h"
#include "json/value.h"
#include "launchers/scan.h"
#include "play/instance_sync.h"
#include "ui_settings/settings_store.h"

namespace orvel {
namespace {

// Lets the page show what the source offers and whether the two instances match before anything is
// copied.
struct ImportPreview {
  std::vector<ImportPreviewItem> items;
  bool same_loader = false;
  bool same_version = false;

  static constexpr auto json_form =
      json::record("ImportPreview", json::required("items", &ImportPreview::items),
                   json::required("same_loader", &ImportPreview::same_loader),
                   json::required("same_version", &ImportPreview::same_version));
};

std::vector<DetectedLauncher> detect_launchers(const std::optional<std::string>& extra) {
  return scan_launchers(extra);
}

Instance import_external(AppState& state, const std::string& launcher, const std::string& game_dir,
                         const std::optional<std::string>& extra,
                         const std::optional<std::string>& name) {
  // The scan is repeated here, so the page must send the same extra value as it gave to
  // detect_launchers, or the chosen instance may not be among the results.
  return import_external_instance(
      state.data_dir, find_external_instance(scan_launchers(extra), launcher, game_dir, name));
}

ImportPreview import_preview(AppState& state, const std::string& from_id,
                             const std::string& to_id) {
  const Instance source = load_instance(state.data_dir, from_id);
  const Instance target = load_instance(state.data_dir, to_id);
  // The items come from the source folder alone; the target is loaded only for the comparison. Two
  // vanilla instances on 1.20.1 and 1.21 give same_loader true and same_version false.
  return {.items = import_preview_items(instance_game_dir(state.data_dir, from_id)),
          .same_loader = source.loader == target.loader,
          .same_version = source.mc_version == target.mc_version};
}

CopyStats import_from_instance(AppState& state, const std::string& from_id,
                               const std::string& to_id,
                               const std::vector<std::string>& categories) {
  // Must come before the holds: with equal ids the second hold would ask for the turn that the
  // first still keeps.
  if (from_id == to_id) fail("Choose another instance");
  // Always in one order, or two imports in opposite directions would wait for each other.
  const std::string refusal = "Close the game of both instances before importing";
  // The ids are compared as text, so an import from b to a and one from a to b both hold a first.
  const auto first = state.running_instances.hold(std::min(from_id, to_id), refusal);
  // If this hold throws, unwinding releases the first one.
  const auto second = state.running_instances.hold(std::max(from_id, to_id), refusal);
  const Instance source = load_instance(state.data_dir, from_id);
  const Instance target = load_instance(state.data_dir, to_id);
  return copy_categories(instance_game_dir(state.data_dir, source.id),
                         instance_game_dir(state.data_dir, target.id), categories);
}

std::optional<SyncResult> sync_instance(AppState& state, UiState& ui, const std::string& id) {
  const auto held =
      state.running_instances.hold(id, "Close the game of this instance before syncing it");
  // The settings are read after the hold, so a sync that had to wait its turn uses the current
  // ones.
  return run_instance_sync(id, state, load_settings_file(ui).settings);
}

}  // namespace

CommandTable import_commands() {
  CommandTable commands(error_text);
  commands.add_async("detect_launchers", detect_launchers, {"extra"});
  commands.add_async("import_external", import_external, {"launcher", "gameDir", "extra", "name"});
  commands.add_async("import_preview", import_preview, {"fromId", "toId"});
  commands.add_async("import_from_instance", import_from_instance,
                     {"fromId", "toId", "categories"});
  commands.add_async("sync_instance", sync_instance, {"id"});
  return commands;
}

}  // namespace orvel
