#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/guarded.h"
#include "base/locks.h"
#include "base/task_pool.h"
#include "bridge/frontend.h"
#include "net/http.h"
#include "platform/file.h"

namespace orvel::servers {

class RunningServer;

enum class Status { stopped, installing, preparing, starting, running, stopping };

constexpr auto json_texts(Status) {
  return json::texts("stopped", "installing", "preparing", "starting", "running", "stopping");
}

/// What a server is doing.
struct Activity {
  Status status = Status::stopped;
  std::vector<std::string> players;    ///< in the order of joining
  std::shared_ptr<RunningServer> run;  ///< only while there is a process
};

struct LiveServers {
  std::map<std::string, Activity> claimed;  ///< a server without an entry is stopped
  std::map<std::string, std::deque<std::string>> consoles;
};

/// What all hosted servers share. Locks are taken in the order in which they stand here.
struct ServerState {
  fs::path root;  ///< holds `servers/` and `runtimes/`
  HttpClient http_client;
  Frontend& frontend;
  TaskPool& tasks;

  TaskMutex port_lock;            ///< from choosing a new server's port until it is stored
  TaskMutex server_content_lock;  ///< held by whatever changes plugins or mods
  NamedLocks file_locks;          ///< by id, around each read-change-write of a server's files
  std::mutex event_order;         ///< an event never overtakes one that knows better
  Guarded<LiveServers> maps;      ///< never held across a wait, a file access or an event
};

// None of these checks that the id names a server.

Activity get_server_activity(ServerState& state, const std::string& id);
Status get_server_status(ServerState& state, const std::string& id);

/// Takes a stopped server for the caller alone, without an event. Gives the status that it had:
/// with any but `stopped`, nothing has changed.
Status reserve_server(ServerState& state, const std::string& id, Status status);
/// Reserves the server and tells the page, or fails because it is busy.
void claim_server(ServerState& state, const std::string& id, Status status);
/// The only way back to `stopped`. It emits nothing and keeps the console.
void release_server(ServerState& state, const std::string& id);

/// Emits `server-status` with the status and players of this moment.
void emit_server_status(ServerState& state, const std::string& id);
/// The same, with the members of the object `extra` added.
void emit_server_status(ServerState& state, const std::string& id, const json::Value& extra);

/// Adds a line to the console, which keeps the newest 2000, and emits `server-log`.
void emit_server_log(ServerState& state, const std::string& id, std::string line);
/// A console line in the launcher's own voice.
void emit_launcher_log(ServerState& state, const std::string& id, const std::string& message);
std::deque<std::string> read_server_console(ServerState& state, const std::string& id);
void clear_server_console(ServerState& state, const std::string& id);

}  // namespace orvel::servers
