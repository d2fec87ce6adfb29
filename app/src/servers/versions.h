#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "json/value_fwd.h"
#include "servers/state.h"

// Versions of Minecraft, as the publishers of server programs list them.
namespace orvel::servers {

/// Runs of digits between dots: no snapshot or pre-release.
bool is_release_version(std::string_view version);
/// By the numbers between the dots; a piece that is no number counts as 0.
std::strong_ordering compare_versions(std::string_view a, std::string_view b);

/// The releases that a software offers, newest first.
std::vector<std::string> list_server_versions(ServerState& state, const std::string& software_id);

/// The vendor's document of one version.
json::Value fetch_version_document(ServerState& state, const std::string& version);

}  // namespace orvel::servers
