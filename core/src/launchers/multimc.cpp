/*
 * Goes through the folders under `instances` and turns each into a record if its `mmc-pack.json`
 * gives a game version and a game folder exists. The pack is a list of components, told apart by
 * their uid: one is the game, some are loaders, and the rest are ignored. The display name comes
 * from `instance.cfg` and is read last, once the folder has been accepted.
 */
#include <map>

#include "base/lines.h"
#include "base/text.h"
#include "io/lenient.h"
#include "io/path_names.h"
#include "json/value.h"
#include "launchers/readers.h"

namespace orvel {
namespace {

const std::map<std::string_view, Loader> LOADER_COMPONENTS{
    {"net.fabricmc.fabric-loader", Loader::fabric},
    {"org.quiltmc.quilt-loader", Loader::quilt},
    {"net.minecraftforge", Loader::forge},
    {"net.neoforged", Loader::neoforge},
};

std::string instance_name(const fs::path& folder) {
  constexpr std::string_view KEY = "name=";
  for (const std::string& line : split_lines(try_read_text(folder / "instance.cfg").value_or(""))) {
    // The key must start the line, and the first match wins: "name=My Pack " gives "My Pack",
    // while a line starting "iconName=" does not match.
    if (line.starts_with(KEY)) return trim(line.substr(KEY.size()));
  }
  return file_name_lossy(folder);
}

std::optional<fs::path> game_folder(const fs::path& folder) {
  // If both folders exist, the one without the dot is taken.
  for (const char* name : {"minecraft", ".minecraft"}) {
    if (platform::is_folder(folder / name)) return folder / name;
  }
  return std::nullopt;
}

std::optional<ExternalInstance> read_instance(const fs::path& folder) {
  const json::Value pack = try_read_json(folder / "mmc-pack.json");
  ExternalInstance instance;
  std::optional<std::string> mc_version;
  for (const json::Value& component : json::elements(json::member(pack, "components"))) {
    const std::string uid = json::json_string_field(component, "uid");
    const auto version = json::as_text(json::member(component, "version"));
    if (uid == "net.minecraft") {
      // A version that is not text leaves this empty, and the instance is then left out.
      mc_version = version;
    } else if (LOADER_COMPONENTS.contains(uid)) {
      // Loader and version are set together, so if a pack lists several loaders the last one wins
      // with its own version.
      instance.loader = LOADER_COMPONENTS.at(uid);
      instance.loader_version = version;
    }
  }
  const auto game_dir = game_folder(folder);
  if (!mc_version || !game_dir) return std::nullopt;
  instance.name = instance_name(folder);
  instance.mc_version = *mc_version;
  instance.game_dir = *game_dir;
  return instance;
}

}  // namespace

std::vector<ExternalInstance> read_multimc_instances(const fs::path& root) {
  std::vector<ExternalInstance> instances;
  for (const fs::path& folder : list_dir_sorted(root / "instances")) {
    // These launchers keep their own working folders among the instances.
    const std::string name = folder.filename();
    if (name.starts_with('.') || name.starts_with('_')) continue;
    if (auto instance = read_instance(folder)) instances.push_back(std::move(*instance));
  }
  return instances;
}

}  // namespace orvel
