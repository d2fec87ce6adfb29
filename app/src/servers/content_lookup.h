#pragma once

#include <optional>
#include <string>

#include "json/value.h"
#include "servers/records.h"
#include "servers/state.h"

// What Modrinth offers for a server.
namespace orvel::servers {

/// One page of projects that suit the server's software: `hits` and `total_hits`.
json::Value search_server_content(ServerState& state, const std::string& id,
                                  const std::string& query, uint32_t offset,
                                  std::optional<bool> any_version);

struct FoundVersion {
  json::Value version;  ///< as Modrinth gave it
  bool exact = true;    ///< made for the server's own Minecraft version
};

/// The newest release of a project for the server, or else its newest version of any type. With
/// `any_version`, one for another Minecraft version will do when there is no other.
std::optional<FoundVersion> find_content_version(ServerState& state, const Meta& meta,
                                                 const std::string& project_id, bool any_version);

/// A row for each recorded project of which another version is offered. A lookup that fails is
/// passed over, unless they all do.
json::Value check_server_content_updates(ServerState& state, const std::string& id);

std::string project_url(const std::string& project_id);

}  // namespace orvel::servers
