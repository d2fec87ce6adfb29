/*
 * Keeps the live status and console of each server and tells the page about changes. A server is
 * claimed by adding an entry to `claimed` and is stopped again once the entry is erased. Functions
 * that emit take `event_order` first and hold it through the event, but take `maps` only for the
 * moment of reading or writing. Changing a status emits nothing by itself, except in
 * `claim_server`.
 */
#include "servers/state.h"

#include "json/value.h"

namespace orvel::servers {
namespace {

constexpr size_t CONSOLE_LINES = 2000;

struct LogEvent {
  std::string id;
  std::string line;

  static constexpr auto json_form = json::record("LogEvent", json::required("id", &LogEvent::id),
                                                 json::required("line", &LogEvent::line));
};

}  // namespace

Activity get_server_activity(ServerState& state, const std::string& id) {
  const auto maps = state.maps.lock();
  const auto found = maps->claimed.find(id);
  // A copy, whose shared pointer keeps the process object alive even if the server is released
  // meanwhile.
  return found == maps->claimed.end() ? Activity() : found->second;
}

Status get_server_status(ServerState& state, const std::string& id) {
  return get_server_activity(state, id).status;
}

Status reserve_server(ServerState& state, const std::string& id, Status status) {
  const auto maps = state.maps.lock();
  // Looks and inserts under one lock, so of two callers at once only one finds the server stopped.
  // An existing entry is left as it is.
  const auto [entry, is_new] = maps->claimed.try_emplace(id, Activity{.status = status});
  return is_new ? Status::stopped : entry->second.status;
}

void claim_server(ServerState& state, const std::string& id, Status status) {
  const Status before = reserve_server(state, id, status);
  if (before != Status::stopped) fail("This server is busy ({})", json::text_of(before));
  emit_server_status(state, id);
}

void release_server(ServerState& state, const std::string& id) {
  state.maps.lock()->claimed.erase(id);
}

void emit_server_status(ServerState& state, const std::string& id) {
  emit_server_status(state, id, json::Value::object());
}

void emit_server_status(ServerState& state, const std::string& id, const json::Value& extra) {
  // Covers both the reading of the status and the event; otherwise an older status could be sent
  // after a newer one.
  const std::lock_guard in_order(state.event_order);
  const Activity activity = get_server_activity(state, id);
  json::Value payload{
      {"id", id}, {"state", json::text_of(activity.status)}, {"players", activity.players}};
  payload.update(extra);
  state.frontend.emit_event("server-status", payload);
}

void emit_server_log(ServerState& state, const std::string& id, std::string line) {
  const std::lock_guard in_order(state.event_order);
  {
    const auto maps = state.maps.lock();
    auto& console = maps->consoles[id];
    console.push_back(line);
    // Each call adds a single line, so dropping one is enough to keep the limit.
    if (console.size() > CONSOLE_LINES) console.pop_front();
  }
  state.frontend.emit_event("server-log", LogEvent{id, std::move(line)});
}

void emit_launcher_log(ServerState& state, const std::string& id, const std::string& message) {
  emit_server_log(state, id, "[Orvel] " + message);
}

std::deque<std::string> read_server_console(ServerState& state, const std::string& id) {
  // No line of the answer may still be on its way as an event.
  const std::lock_guard in_order(state.event_order);
  const auto maps = state.maps.lock();
  const auto found = maps->consoles.find(id);
  return found == maps->consoles.end() ? std::deque<std::string>() : found->second;
}

void clear_server_console(ServerState& state, const std::string& id) {
  state.maps.lock()->consoles.erase(id);
}

}  // namespace orvel::servers
