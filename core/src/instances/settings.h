#pragma once

#include <filesystem>
#include <functional>

#include "instances/instance.h"

namespace orvel {

/// The launcher's own settings: `settings.json` in the data folder.
struct Settings {
  uint32_t default_min_mem_mb = DEFAULT_MIN_MEM_MB;
  uint32_t default_max_mem_mb = DEFAULT_MAX_MEM_MB;
  std::optional<std::string> java_path;  ///< none or blank: the launcher finds Java itself
  std::optional<std::string> client_id;  ///< the user's own Microsoft client ID

  static constexpr auto json_form =
      json::record("Settings", json::defaulted("default_min_mem_mb", &Settings::default_min_mem_mb),
                   json::defaulted("default_max_mem_mb", &Settings::default_max_mem_mb),
                   json::defaulted("java_path", &Settings::java_path),
                   json::defaulted("client_id", &Settings::client_id));
};

/// The defaults when the file is missing or does not read.
Settings load_settings(const std::filesystem::path& data_dir);

/// Locks, reads, changes and writes the settings, and gives the result. A file that does not read
/// is set aside (`set_aside`) and the change starts from the defaults; one that cannot be read
/// fails.
Settings update_settings(const std::filesystem::path& data_dir,
                         const std::function<void(Settings&)>& change);

/// Refuses memory limits that no game can start with.
void check_memory(uint32_t min_mb, uint32_t max_mb);

}  // namespace orvel
