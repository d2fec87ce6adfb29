/*
 * Keeps the log of finished game runs as one JSON document that is read, changed and written back
 * whole. `record_play_session` appends a run and trims the list under a mutex, so two runs ending
 * together do not lose each other's entry. `get_sessions` reads the file without that mutex.
 */
#include "ui_settings/play_sessions.h"

#include <mutex>

#include "io/files.h"
#include "io/lenient.h"
#include "json/value.h"

namespace orvel {
namespace {

constexpr ptrdiff_t MAX_SESSIONS = 20'000;

fs::path stats_file(const UiState& ui) { return ui.config_dir / "stats.json"; }

/// The document to add to. A file that cannot be read is an error; a damaged one is set aside.
json::Value open_stats(const fs::path& file) {
  if (const auto bytes = read_file_if_exists(file)) {
    json::Value stats;
    // A failed parse leaves `stats` null, so damage and a non-object document take the same path
    // below.
    attempt([&] { stats = json::parse_record_json<json::Value>(*bytes); });
    if (stats.is_object()) return stats;
    set_aside(file);
  }
  return {{"sessions", json::Value::array()}, {"version", 1}};
}

}  // namespace

void record_play_session(const UiState& ui, const std::string& id, uint64_t start, uint64_t secs) {
  if (secs == 0) return;
  static std::mutex changing;
  const std::lock_guard lock(changing);
  attempt([&] {
    json::Value stats = open_stats(stats_file(ui));
    json::Value& sessions = stats["sessions"];
    if (!sessions.is_array()) return;
    sessions.push_back({{"id", id}, {"secs", secs}, {"start", start}});
    // The oldest entries are at the front: with 20,001 sessions the first one goes.
    if (std::ssize(sessions) > MAX_SESSIONS)
      sessions.erase(sessions.begin(), sessions.end() - MAX_SESSIONS);
    write_atomic(stats_file(ui), json::to_compact(stats));
  });
}

json::Value get_sessions(UiState& ui) {
  const json::Value stats = try_read_json(stats_file(ui));
  return json::elements(json::member(stats, "sessions"));
}

}  // namespace orvel
