#pragma once

#include <string>
#include <vector>

#include "servers/records.h"
#include "servers/state.h"

namespace orvel::servers {

/// A server as the page sees it: its record, its port and EULA answer, and what it is doing.
struct ServerView {
  std::string id;
  std::string name;
  std::string software;
  std::string mc_version;
  std::string build;
  uint32_t memory_mb = 0;
  std::string java_path;
  std::string extra_args;
  uint32_t java_major = 0;
  uint64_t created = 0;
  uint64_t last_started = 0;
  uint16_t port = 0;
  bool eula = false;
  Status status = Status::stopped;
  std::vector<std::string> players;

  static constexpr auto json_form = json::record(
      "ServerView", json::required("build", &ServerView::build),
      json::required("created", &ServerView::created), json::required("eula", &ServerView::eula),
      json::required("extraArgs", &ServerView::extra_args), json::required("id", &ServerView::id),
      json::required("javaMajor", &ServerView::java_major),
      json::required("javaPath", &ServerView::java_path),
      json::required("lastStarted", &ServerView::last_started),
      json::required("mcVersion", &ServerView::mc_version),
      json::required("memoryMb", &ServerView::memory_mb), json::required("name", &ServerView::name),
      json::required("players", &ServerView::players), json::required("port", &ServerView::port),
      json::required("software", &ServerView::software),
      json::required("status", &ServerView::status));
};

ServerView build_server_view(ServerState& state, const Meta& meta);
ServerView get_server(ServerState& state, const std::string& id);
/// Oldest first; a folder without a sound record is left out.
std::vector<ServerView> list_servers(ServerState& state);

}  // namespace orvel::servers
