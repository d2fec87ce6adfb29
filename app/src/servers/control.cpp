/*
 * Passes commands to running servers and ends their processes. Orders to one server find its
 * `Activity` under the `maps` lock and copy the shared pointer to its run; sending, waiting and
 * killing then happen without the lock. Holding the run rather than the id means that a late kill
 * cannot hit a newer run of the same server.
 */
#include "servers/control.h"

#include <set>

#include "base/stop.h"
#include "base/text.h"
#include "servers/running_server.h"

namespace orvel::servers {
namespace {

constexpr auto STOP_COMMAND = "stop";
constexpr Duration EXIT_POLL_INTERVAL{250};
constexpr Duration EXIT_LAST_WAIT{1500};

using Run = std::shared_ptr<RunningServer>;

// A claim without a run, as during an installation, counts as not running. The reference is good
// only while the caller holds the lock on `maps`.
Activity& running_activity(LiveServers& maps, const std::string& id) {
  const auto found = maps.claimed.find(id);
  if (found == maps.claimed.end() || !found->second.run) fail("The server is not running");
  return found->second;
}

struct StopRequest {
  Run run;
  bool is_first;
};

/// In one hold of the lock, or a process that ends just then would leave the server stopping.
StopRequest mark_stopping(ServerState& state, const std::string& id) {
  const auto maps = state.maps.lock();
  Activity& activity = running_activity(*maps, id);
  // `exchange` gives the status from before, so of several stop requests only one is the first.
  return {activity.run, std::exchange(activity.status, Status::stopping) != Status::stopping};
}

void stop_watchdog(ServerState& state, const std::string& id, const Run& run, Duration patience) {
  if (run->process.wait_for(patience)) return;
  emit_launcher_log(state, id, "The server did not stop in time, it is being killed.");
  run->process.kill();
}

/// Gives the runs that are still there. Each is asked once, also one that was stopping already (it
/// may have missed its "stop") or has only just begun.
std::vector<Run> ask_all_to_stop(ServerState& state, std::set<Run>& asked) {
  std::vector<Run> runs;
  const auto maps = state.maps.lock();
  for (auto& [id, activity] : maps->claimed) {
    if (!activity.run) continue;
    activity.status = Status::stopping;
    // The set compares pointers and keeps the runs alive, so a later run cannot take the address
    // of one already asked.
    if (asked.insert(activity.run).second) activity.run->send(STOP_COMMAND);
    runs.push_back(activity.run);
  }
  return runs;
}

}  // namespace

void send_server_command(ServerState& state, const std::string& id, const std::string& line) {
  std::string command = trim(line);
  // "//say hi" becomes "say hi". Of "///" nothing remains, which is refused below.
  command.erase(0, command.find_first_not_of('/'));
  if (command.empty() || command.find_first_of("\r\n") != std::string::npos) {
    fail("Enter one command");
  }
  // The lock lasts until the end of this statement, long enough to copy the run.
  const Run run = running_activity(*state.maps.lock(), id).run;
  emit_server_log(state, id, "> " + command);
  run->send(command);
}

void stop_server(ServerState& state, const std::string& id, Duration patience) {
  const StopRequest request = mark_stopping(state, id);
  // The first request has already sent the command and started a watchdog, whose patience stays in
  // force.
  if (!request.is_first) return;
  emit_server_status(state, id);
  request.run->send(STOP_COMMAND);
  state.tasks.spawn(
      [&state, id, run = request.run, patience] { stop_watchdog(state, id, run, patience); });
}

void kill_server(ServerState& state, const std::string& id) {
  const Run run = mark_stopping(state, id).run;
  emit_server_status(state, id);
  run->process.kill();
}

void stop_all_servers(ServerState& state, Duration grace) {
  std::set<Run> asked;
  std::vector<Run> runs = ask_all_to_stop(state, asked);
  if (runs.empty()) return;
  const auto deadline = Clock::now() + grace;
  while (!runs.empty() && Clock::now() < deadline) {
    sleep_for(EXIT_POLL_INTERVAL);
    // Asking again in each round also catches servers that got their process meanwhile.
    runs = ask_all_to_stop(state, asked);
  }
  for (const Run& run : runs) run->process.kill();
  sleep_for(EXIT_LAST_WAIT);
}

}  // namespace orvel::servers
