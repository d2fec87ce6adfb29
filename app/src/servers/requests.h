#pragma once

#include <optional>
#include <string>

#include "base/digest.h"
#include "json/value_fwd.h"
#include "servers/state.h"

// Server hosting's requests, which carry a user agent and error texts of their own.
namespace orvel::servers {

json::Value fetch_server_json(ServerState& state, const std::string& url);

struct RemoteFile {
  std::string url;
  Algorithm algorithm = Algorithm::sha1;
  std::string checksum;  ///< in lower-case hexadecimal digits; empty when the service states none
};

/// Fetches a file through `<stem>.part`, reporting `server-progress` under `id` and `label`. A
/// failure leaves the destination as it was.
void download_server_file(ServerState& state, const std::string& id, const RemoteFile& file,
                          const fs::path& destination, const std::string& label);

}  // namespace orvel::servers
