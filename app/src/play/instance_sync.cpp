/*
 * Copies chosen categories of files from a source instance into another one, as the page's
 * settings ask. The settings are first reduced to a plan, which exists only if it names a source
 * and at least one category; the source is then checked, and the copy runs one way between the two
 * game folders.
 */
#include "play/instance_sync.h"

#include <algorithm>

#include "base/text.h"
#include "instances/categories.h"
#include "instances/store.h"
#include "json/value.h"

namespace orvel {
namespace {

struct SyncPlan {
  std::string source;
  std::vector<std::string> categories;
};

/// Mods and worlds are never synchronised, and a modpack keeps the configuration it came with.
std::vector<std::string> filter_sync_categories(const json::Value& chosen, bool from_modpack) {
  std::vector<std::string> categories;
  // Walking this list, not the user's, drops unknown names and duplicates and fixes the order:
  // "config", "options", "options", "mods" gives "options", "config", or just "options" for a
  // modpack.
  for (const std::string_view key : {"options", "servers", "resourcepacks", "shaders", "config"}) {
    if (from_modpack && key == "config") continue;
    if (std::ranges::any_of(json::elements(chosen),
                            [&](const json::Value& item) { return json::as_text(item) == key; })) {
      categories.emplace_back(key);
    }
  }
  return categories;
}

std::optional<SyncPlan> read_instance_sync(const json::Value& settings, bool from_modpack) {
  const json::Value& sync = json::member(settings, "instanceSync");
  SyncPlan plan{trim(json::json_string_field(sync, "source")),
                filter_sync_categories(json::member(sync, "categories"), from_modpack)};
  if (plan.source.empty() || plan.categories.empty()) return std::nullopt;
  return plan;
}

}  // namespace

std::optional<SyncResult> run_instance_sync(const std::string& id, AppState& state,
                                            const json::Value& settings) {
  // The target is loaded only to learn whether it came from a modpack. If that fails, the error
  // goes to the caller, while a source that fails to load just means that there is no copy.
  const auto plan =
      read_instance_sync(settings, load_instance(state.data_dir, id).modpack.has_value());
  if (!plan || plan->source == id || state.running_instances.contains(plan->source))
    return std::nullopt;
  Instance source;
  if (!attempt([&] { source = load_instance(state.data_dir, plan->source); })) return std::nullopt;

  const CopyStats stats = copy_categories(instance_game_dir(state.data_dir, source.id),
                                          instance_game_dir(state.data_dir, id), plan->categories);
  return SyncResult{stats.bytes, stats.files, source.name};
}

// A setting that yields no boolean counts as false.
bool syncs_before_launch(const json::Value& settings) {
  const json::Value& wanted = json::member(json::member(settings, "instanceSync"), "beforeLaunch");
  return json::as_bool(wanted).value_or(false);
}

}  // namespace orvel
