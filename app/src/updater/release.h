#pragma once

#include <optional>
#include <string>

#include "net/http.h"

namespace orvel {

/// Where releases come from (docs/releasing.md). Without both members there are none.
struct UpdateSource {
  std::string endpoint;    ///< the address of `latest.json`
  std::string public_key;  ///< Base64 of the minisign public key file
};

struct Release {
  std::string version;
  std::string notes;
  std::string url;        ///< of the new executable; always https
  std::string signature;  ///< Base64 of its minisign signature file
};

/// The latest release, if it is newer than the running program.
std::optional<Release> find_newer_release(const HttpClient& http, const std::string& endpoint);

}  // namespace orvel
