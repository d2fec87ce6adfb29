/*
 * Reads and rewrites the launcher's settings as one JSON file. Plain loading turns a failure into
 * the defaults, while an update is stricter, because it writes back what it has read.
 */
#include "instances/settings.h"

#include <mutex>

#include "io/files.h"
#include "json/json.h"

namespace orvel {
namespace {

// Held from the read to the write, so that two updates do not lose each other's change.
// `load_settings` goes without it, as the file is replaced by a rename.
std::mutex settings_lock;

fs::path settings_file(const fs::path& data_dir) { return data_dir / "settings.json"; }

}  // namespace

Settings load_settings(const fs::path& data_dir) {
  try {
    return json::parse_record_json<Settings>(read_file(settings_file(data_dir)));
  } catch (const std::exception&) {
    return {};
  }
}

Settings update_settings(const fs::path& data_dir, const std::function<void(Settings&)>& change) {
  const std::lock_guard lock(settings_lock);
  const fs::path file = settings_file(data_dir);
  Settings settings;
  if (const auto bytes = read_file_if_exists(file)) {
    // The defaults are about to replace it: keep the user's Java path and client ID for them.
    if (!attempt([&] { settings = json::parse_record_json<Settings>(*bytes); })) set_aside(file);
  }
  // If this throws, nothing is written.
  change(settings);
  write_atomic(file, json::to_pretty(settings));
  return settings;
}

void check_memory(uint32_t min_mb, uint32_t max_mb) {
  // The first two tests also keep max from falling below 256: 256 and 256 pass, 512 and 300 do
  // not.
  if (min_mb < 256 || min_mb > max_mb || max_mb > 65536) {
    fail("Memory: min must be at least 256 MB, not above max, and max at most 65536 MB");
  }
}

}  // namespace orvel
