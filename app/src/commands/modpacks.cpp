/*
 * Searches for modpacks, installs them from a file or a project, and updates and exports them.
 * Installs and updates report their progress through a callback from report_to, which turns each
 * step into an import-progress event for the page. An update works on an existing instance and so
 * takes both its hold and content_lock.
 */
#include "bridge/frontend.h"
#include "bridge/states.h"
#include "commands/commands.h"
#include "instances/store.h"
#include "modpacks/catalogue.h"
#include "modpacks/export.h"
#include "modpacks/install.h"
#include "modpacks/update.h"

namespace orvel {
namespace {

// Payload of the import-progress event, shared by import_modpack, install_modpack and
// update_modpack. The page cannot tell from it which of them is reporting.
struct ImportProgress {
  uint64_t done = 0;
  uint64_t total = 0;

  static constexpr auto json_form =
      json::record("ImportProgress", json::required("done", &ImportProgress::done),
                   json::required("total", &ImportProgress::total));
};

// The returned callback keeps a reference to the frontend and must not outlive it. A call with 3
// and 12 sends done 3 and total 12.
modpacks::Progress report_to(Frontend& frontend) {
  return [&frontend](size_t done, size_t total) {
    frontend.emit_event("import-progress", ImportProgress{done, total});
  };
}

modrinth::SearchResponse search_modpacks_page(AppState& state, const std::string& query,
                                              uint32_t offset) {
  return modpacks::search_packs(state.http_client, query, offset);
}

// Takes the same page of results as search_modpacks_page and returns only its hits.
std::vector<modrinth::SearchHit> search_modpacks(AppState& state, const std::string& query,
                                                 uint32_t offset) {
  return search_modpacks_page(state, query, offset).hits;
}

Instance import_modpack(Frontend& frontend, AppState& state, const std::string& path) {
  return modpacks::import_mrpack(state.data_dir, state.http_client, checked_path(path),
                                 report_to(frontend));
}

Instance install_modpack(Frontend& frontend, AppState& state, const std::string& project_id) {
  return modpacks::install_pack_project(state.data_dir, state.http_client, project_id,
                                        report_to(frontend));
}

std::optional<modpacks::ModpackUpdate> check_modpack_update(AppState& state,
                                                            const std::string& id) {
  // Only looks for an update and changes nothing here, so it takes no hold and can be asked while
  // the game runs.
  return modpacks::check_pack_update(state.http_client, load_instance(state.data_dir, id));
}

Instance update_modpack(Frontend& frontend, AppState& state, const std::string& id) {
  // Held before content_lock, so a wait for this instance, or a refusal, does not block content
  // changes elsewhere. Code that needs both must take them in this order, or two commands could
  // wait for each other.
  const auto held = state.running_instances.hold(id, "Stop the instance before updating it");
  const auto lock = state.content_lock.lock();
  // The instance is loaded under both guards, so the update starts from what the last content
  // change left.
  return modpacks::update_instance_modpack(state.data_dir, state.http_client,
                                           load_instance(state.data_dir, id), report_to(frontend));
}

modpacks::ExportSummary export_mrpack(AppState& state, const std::string& id,
                                      const std::string& path) {
  return modpacks::export_instance_mrpack(state.data_dir, state.http_client, id,
                                          checked_path(path));
}

}  // namespace

CommandTable modpack_commands() {
  CommandTable commands;
  commands.add_async("search_modpacks_page", search_modpacks_page, {"query", "offset"});
  commands.add_async("search_modpacks", search_modpacks, {"query", "offset"});
  commands.add_async("import_modpack", import_modpack, {"path"});
  commands.add_async("install_modpack", install_modpack, {"projectId"});
  commands.add_async("check_modpack_update", check_modpack_update, {"id"});
  commands.add_async("update_modpack", update_modpack, {"id"});
  commands.add_async("export_mrpack", export_mrpack, {"id", "path"});
  return commands;
}

}  // namespace orvel
