/*
 * Searches, lists and changes the mods and other content of an instance. The commands load the
 * instance by its id and pass it on, often inside a ContentScope from load_scope; discover_search
 * works without an instance. The four commands that change content hold content_lock from before
 * the instance is loaded until they return, so such changes run one after another.
 */
#include "bridge/states.h"
#include "commands/commands.h"
#include "content/catalogue.h"
#include "content/changes.h"
#include "content/install.h"
#include "content/listing.h"
#include "instances/store.h"

namespace orvel {
namespace {

using OptionalText = std::optional<std::string>;

// Gathers what the content functions need to find one kind of content, in one world if a world is
// given. The instance is loaded anew on each call, so commands that change content must take their
// lock first to work from its current state.
ContentScope load_scope(const AppState& state, const std::string& id, Kind kind,
                        const OptionalText& world) {
  return {state.data_dir, load_instance(state.data_dir, id), kind, world};
}

modrinth::SearchResponse search_mods_page(AppState& state, const std::string& id, Kind kind,
                                          const std::string& query, uint32_t offset) {
  return search_content(state.http_client, load_instance(state.data_dir, id), kind, query, offset);
}

// Runs the same search as search_mods_page but returns the hits alone, without the rest of the
// response.
std::vector<modrinth::SearchHit> search_mods(AppState& state, const std::string& id, Kind kind,
                                             const std::string& query, uint32_t offset) {
  return search_mods_page(state, id, kind, query, offset).hits;
}

// Needs no instance: the game version and the loader come from the page, and either may be
// missing, as may the sort order.
modrinth::SearchResponse discover_search(AppState& state, const std::string& project_type,
                                         const std::string& query, const OptionalText& mc_version,
                                         const OptionalText& loader, const OptionalText& sort,
                                         uint32_t offset) {
  return discover_projects(state.http_client, {query, project_type, {mc_version}, sort, offset},
                           loader);
}

std::vector<ContentItem> list_mods(AppState& state, const std::string& id, Kind kind,
                                   const OptionalText& world) {
  return list_content(load_scope(state, id, kind, world));
}

std::vector<std::string> list_worlds(AppState& state, const std::string& id) {
  // The folder is built from the id of the loaded instance, so load_instance has to succeed before
  // any path is made.
  return list_world_names(instance_game_dir(state.data_dir, load_instance(state.data_dir, id).id));
}

std::vector<UpdateInfo> check_updates(AppState& state, const std::string& id, Kind kind,
                                      const OptionalText& world) {
  return check_content_updates(state.http_client, load_scope(state, id, kind, world));
}

std::vector<modrinth::VersionSummary> list_versions(AppState& state, const std::string& id,
                                                    Kind kind, const std::string& project_id) {
  return list_content_versions(state.http_client, load_instance(state.data_dir, id), kind,
                               project_id);
}

std::vector<InstalledMod> install_mod(AppState& state, const std::string& id, Kind kind,
                                      const OptionalText& world, const std::string& project_id) {
  // Locked before load_scope reads the instance, so the install sees what an earlier holder, such
  // as update_modpack, has stored. Both guards live until the install has returned.
  const auto lock = state.content_lock.lock();
  const auto kept = keep_instance_dir(id);
  return install_content(state.http_client, load_scope(state, id, kind, world), project_id);
}

void toggle_mod(AppState& state, const std::string& id, Kind kind, const OptionalText& world,
                const std::string& filename, bool enabled) {
  // Shares the lock with install_mod, set_version and remove_mod, so the file is not switched
  // while one of them works on the same content.
  const auto lock = state.content_lock.lock();
  toggle_content(load_scope(state, id, kind, world), filename, enabled);
}

void remove_mod(AppState& state, const std::string& id, Kind kind, const OptionalText& world,
                const std::string& filename) {
  const auto lock = state.content_lock.lock();
  remove_content(load_scope(state, id, kind, world), filename);
}

InstalledMod set_version(AppState& state, const std::string& id, Kind kind,
                         const OptionalText& world, const std::string& filename,
                         const std::string& version_id) {
  // The filename picks the installed item and version_id the version it should get. The lock
  // covers the whole exchange, so no other content command can remove or toggle that file midway.
  const auto lock = state.content_lock.lock();
  const auto kept = keep_instance_dir(id);
  return set_content_version(state.http_client, load_scope(state, id, kind, world), filename,
                             version_id);
}

}  // namespace

CommandTable content_commands() {
  CommandTable commands;
  // The offset is a plain number and therefore required: a call without it fails with "command
  // search_mods_page missing required key offset".
  commands.add_async("search_mods_page", search_mods_page, {"id", "kind", "query", "offset"});
  commands.add_async("search_mods", search_mods, {"id", "kind", "query", "offset"});
  commands.add_async("discover_search", discover_search,
                     {"projectType", "query", "mcVersion", "loader", "sort", "offset"});
  // The world is optional, so a call with only id and kind reaches list_mods with an empty world.
  commands.add_async("list_mods", list_mods, {"id", "kind", "world"});
  commands.add_async("list_worlds", list_worlds, {"id"});
  commands.add_async("check_updates", check_updates, {"id", "kind", "world"});
  commands.add_async("list_versions", list_versions, {"id", "kind", "projectId"});
  commands.add_async("install_mod", install_mod, {"id", "kind", "world", "projectId"});
  commands.add_async("toggle_mod", toggle_mod, {"id", "kind", "world", "filename", "enabled"});
  commands.add_async("remove_mod", remove_mod, {"id", "kind", "world", "filename"});
  commands.add_async("set_version", set_version, {"id", "kind", "world", "filename", "versionId"});
  return commands;
}

}  // namespace orvel
