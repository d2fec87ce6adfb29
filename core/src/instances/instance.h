/*
 * Defines the record of one game installation and how it maps to JSON. Each struct holds a
 * `json_form` that ties keys to member pointers, so the fields and their JSON keys are declared in
 * one place. The loader is an enum in memory and a lower-case text in the file, and a second table
 * gives its spelling for messages.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/form.h"

namespace orvel {

// The values index the two name tables below, so a new loader goes into the same position in all
// three lists.
enum class Loader { vanilla, fabric, quilt, forge, neoforge };

constexpr auto json_texts(Loader) {
  return json::texts("vanilla", "fabric", "quilt", "forge", "neoforge");
}

/// Any text but a mod loader's own, in lower case, means vanilla.
constexpr Loader loader_from_text(std::string_view text) {
  return json::from_text<Loader>(text).value_or(Loader::vanilla);
}

/// The name that messages use.
constexpr std::string_view display_name(Loader loader) {
  // Looked up by position: `Loader::quilt` has the value 2 and gives "Quilt". `at` checks the
  // bounds, so a value beyond the table does not read past its end.
  constexpr auto names = json::texts("Vanilla", "Fabric", "Quilt", "Forge", "NeoForge");
  return names.at(static_cast<size_t>(loader));
}

constexpr uint32_t DEFAULT_MIN_MEM_MB = 512;
constexpr uint32_t DEFAULT_MAX_MEM_MB = 2048;

/// The Modrinth modpack version that an instance was installed from.
struct ModpackSource {
  std::string project_id;
  std::string version_id;
  std::string version_number;
  std::string title;

  static constexpr auto json_form =
      json::record("ModpackSource", json::required("project_id", &ModpackSource::project_id),
                   json::required("version_id", &ModpackSource::version_id),
                   json::required("version_number", &ModpackSource::version_number),
                   json::required("title", &ModpackSource::title));
};

/// One game installation: `instances/<id>/instance.json`.
struct Instance {
  // `load_instance` overwrites this with the folder's name, so an edited id in the file has no
  // effect.
  std::string id;
  std::string name;
  std::string mc_version;
  Loader loader = Loader::vanilla;
  std::optional<std::string> loader_version;  ///< none for vanilla, and until one is chosen
  uint32_t min_mem_mb = DEFAULT_MIN_MEM_MB;
  uint32_t max_mem_mb = DEFAULT_MAX_MEM_MB;
  std::vector<std::string> extra_jvm_args;
  uint64_t played_secs = 0;
  std::optional<uint64_t> last_played;  ///< when the last game ended
  std::optional<ModpackSource> modpack;

  // A member that is not listed here stays out of the file, so a new field needs an entry too.
  static constexpr auto json_form = json::record(
      "Instance", json::required("id", &Instance::id), json::required("name", &Instance::name),
      json::required("mc_version", &Instance::mc_version),
      json::required("loader", &Instance::loader),
      json::defaulted("loader_version", &Instance::loader_version),
      json::defaulted("min_mem_mb", &Instance::min_mem_mb),
      json::defaulted("max_mem_mb", &Instance::max_mem_mb),
      json::defaulted("extra_jvm_args", &Instance::extra_jvm_args),
      json::defaulted("played_secs", &Instance::played_secs),
      json::defaulted("last_played", &Instance::last_played),
      json::defaulted("modpack", &Instance::modpack));
};

}  // namespace orvel
