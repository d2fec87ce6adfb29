/*
 * Makes a record for each listed folder whose `minecraftinstance.json` gives the game version as
 * text, and skips the others. The record is stored before its loader is set, because the game
 * version in it is needed to cut the loader's version out of a combined name.
 */
#include "io/lenient.h"
#include "io/path_names.h"
#include "json/value.h"
#include "launchers/readers.h"

namespace orvel {
namespace {

std::string strip_dash_suffix(std::string text, const std::string& mc_version) {
  // "0.15.7-1.20.1" with game version "1.20.1" has 13 characters and keeps 13 - 6 - 1 = 6:
  // "0.15.7".
  if (text.ends_with("-" + mc_version)) text.resize(text.size() - mc_version.size() - 1);
  return text;
}

/// `name` is like "forge-47.2.0" or "fabric-0.15.7-1.20.1".
void set_loader(ExternalInstance& instance, const std::string& name) {
  const size_t dash = name.find('-');
  // Without a dash, as when the document names no loader, the instance stays vanilla with no
  // loader version.
  if (dash == std::string::npos) return;
  instance.loader = loader_from_text(name.substr(0, dash));
  if (instance.loader != Loader::vanilla) {
    instance.loader_version = strip_dash_suffix(name.substr(dash + 1), instance.mc_version);
  }
}

}  // namespace

std::vector<ExternalInstance> read_curseforge_instances(const fs::path& folder) {
  std::vector<ExternalInstance> instances;
  for (const fs::path& game_dir : list_dir_sorted(folder)) {
    const json::Value document = try_read_json(game_dir / "minecraftinstance.json");
    const auto mc_version = json::as_text(json::member(document, "gameVersion"));
    if (!mc_version) continue;
    instances.push_back(
        {.name = json::as_text(json::member(document, "name")).value_or(file_name_lossy(game_dir)),
         .mc_version = *mc_version,
         .game_dir = game_dir});
    set_loader(instances.back(),
               json::json_string_field(json::member(document, "baseModLoader"), "name"));
  }
  return instances;
}

}  // namespace orvel
