/*
 * Creates, lists, edits, copies and deletes instances, and answers what versions can be installed.
 * Edits pass update_instance a lambda that sets the changed fields, after the input has been
 * checked, so bad input throws before anything is stored. Deleting, duplicating and changing the
 * installation also hold the instance, which keeps its game from starting meanwhile. The version
 * lists and loader checks use the HTTP client.
 */
#include <map>

#include "base/text.h"
#include "bridge/states.h"
#include "commands/commands.h"
#include "game/loader_versions.h"
#include "game/manifest.h"
#include "instances/icons.h"
#include "instances/settings.h"
#include "instances/store.h"

namespace orvel {
namespace {

std::vector<Instance> list_instances(AppState& state) { return load_all_instances(state.data_dir); }

Instance get_instance(AppState& state, const std::string& id) {
  return load_instance(state.data_dir, id);
}

Instance create_instance(AppState& state, const std::string& name, const std::string& mc_version,
                         const std::string& loader_text) {
  // The loader text is parsed and its support for the game version checked before add_instance, so
  // a failure in either leaves no half-made instance behind.
  const Loader loader = loader_from_text(loader_text);
  check_loader_support(state.http_client, loader, mc_version);
  return add_instance(state.data_dir, trim(name), mc_version, loader);
}

Instance rename_instance(AppState& state, const std::string& id, const std::string& name) {
  const std::string trimmed = trim(name);
  // The trimmed name is measured, so two letters between spaces count as two characters and a name
  // of spaces alone is refused as empty. The message spells out the limit and must be changed
  // together with the constant.
  if (trimmed.empty() || char_count(trimmed) > MAX_INSTANCE_NAME_LENGTH)
    fail("The name must have 1 to 40 characters");
  return update_instance(state.data_dir, id, [&](Instance& instance) { instance.name = trimmed; });
}

Instance update_instance_settings(AppState& state, const std::string& id, uint32_t min_mb,
                                  uint32_t max_mb, const std::string& jvm_args) {
  // A pair that fails this check throws here, and the stored settings stay as they were.
  check_memory(min_mb, max_mb);
  return update_instance(state.data_dir, id, [&](Instance& instance) {
    instance.min_mem_mb = min_mb;
    instance.max_mem_mb = max_mb;
    // The arguments are stored one by one: "-Xss4M -Da=b" becomes two entries. The new list
    // replaces the old one.
    instance.extra_jvm_args = split_white_space(jvm_args);
  });
}

void delete_instance(AppState& state, const std::string& id) {
  // The guard lives until the folder is gone, so a game cannot start from files that are being
  // removed.
  const auto held = state.running_instances.hold(id, "Stop the instance before deleting it");
  remove_instance_dir(state.data_dir, id);
}

Instance duplicate_instance(AppState& state, const std::string& id) {
  // Held until the copy is complete, so no game writes to the files while they are read.
  const auto held = state.running_instances.hold(id, "Stop the instance before duplicating it");
  return copy_instance(state.data_dir, id);
}

std::map<std::string, uint64_t> instance_created_times(AppState& state) {
  std::map<std::string, uint64_t> times;
  for (const Instance& instance : load_all_instances(state.data_dir)) {
    const auto status = platform::try_file_status(instance_game_dir(state.data_dir, instance.id));
    // An instance whose folder status or creation time cannot be read is left out, so the result
    // may have fewer entries than list_instances.
    if (status && status->created) times.emplace(instance.id, *status->created);
  }
  return times;
}

std::vector<std::string> release_versions(AppState& state, const std::string& loader_text) {
  const VersionManifest manifest = load_version_manifest(state.data_dir, state.http_client);
  const auto supported = supported_game_versions(state.http_client, loader_from_text(loader_text));
  std::vector<std::string> releases;
  for (const VersionEntry& entry : manifest.versions) {
    // Without a supported set every release passes; with one, only the releases it contains. If
    // the manifest lists 1.21, a snapshot and 1.20.1, and the set holds just 1.21, the result is
    // 1.21 alone. The order of the manifest is kept.
    if (entry.type == "release" && (!supported || supported->contains(entry.id)))
      releases.push_back(entry.id);
  }
  return releases;
}

std::vector<std::string> loader_versions(AppState& state, const std::string& loader_text,
                                         const std::string& mc_version) {
  return list_loader_versions(state.http_client, loader_from_text(loader_text), mc_version);
}

Instance change_installation(AppState& state, const std::string& id, const std::string& mc_version,
                             const std::string& loader_text,
                             const std::optional<std::string>& loader_version) {
  // Taken first, so a running instance is refused before any version data is fetched.
  const auto held = state.running_instances.hold(id, "Stop the instance before changing it");
  const Loader loader = loader_from_text(loader_text);
  // Catches a version that the manifest does not know before the loader is asked about it.
  if (!find_version_entry(load_version_manifest(state.data_dir, state.http_client), mc_version)) {
    fail("unknown Minecraft version {}", mc_version);
  }
  check_loader_support(state.http_client, loader, mc_version);
  // All three fields change in one update, so the instance is not stored with a new loader beside
  // the version of the old one.
  return update_instance(state.data_dir, id, [&](Instance& instance) {
    instance.mc_version = mc_version;
    instance.loader = loader;
    // Vanilla has no loader version, so one sent along with it is dropped. For other loaders a
    // missing version is stored as missing.
    instance.loader_version = loader == Loader::vanilla ? std::nullopt : loader_version;
  });
}

std::map<std::string, std::string> get_icons(AppState& state) {
  return load_all_icons(state.data_dir);
}

// The fs::path parameter makes Invocation::argument read this key through path_from and not
// json::from_value.
std::string set_icon(AppState& state, const std::string& id, const fs::path& path) {
  load_instance(state.data_dir, id);
  return set_instance_icon(state.data_dir, id, path);
}

void clear_icon(AppState& state, const std::string& id) {
  // The loaded instance is not used: the call only stops the command when the id is unknown.
  load_instance(state.data_dir, id);
  remove_instance_icons(state.data_dir, id);
}

}  // namespace

CommandTable instance_commands() {
  CommandTable commands;
  commands.add_async("list_instances", list_instances);
  commands.add_async("get_instance", get_instance, {"id"});
  commands.add_async("create_instance", create_instance, {"name", "mcVersion", "loader"});
  commands.add_async("rename_instance", rename_instance, {"id", "name"});
  commands.add_async("update_instance_settings", update_instance_settings,
                     {"id", "minMemMb", "maxMemMb", "jvmArgs"});
  commands.add_async("delete_instance", delete_instance, {"id"});
  commands.add_async("duplicate_instance", duplicate_instance, {"id"});
  commands.add_async("instance_created_times", instance_created_times);
  commands.add_async("release_versions", release_versions, {"loader"});
  commands.add_async("loader_versions", loader_versions, {"loader", "mcVersion"});
  // The loaderVersion may be left out, as its parameter is optional; the other three keys are
  // required.
  commands.add_async("change_installation", change_installation,
                     {"id", "mcVersion", "loader", "loaderVersion"});
  commands.add_async("get_icons", get_icons);
  commands.add_async("set_icon", set_icon, {"id", "path"});
  commands.add_async("clear_icon", clear_icon, {"id"});
  return commands;
}

}  // namespace orvel
