#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "json/value_fwd.h"
#include "platform/file.h"

// The choice of the Java that runs a game or a hosted server.
namespace orvel {

struct JavaNeed {
  std::string mc_version;
  uint32_t major = 0;
  std::string chosen_program;  ///< the user's own choice; blank: the launcher picks one
};

struct JavaArchive {
  uint32_t major = 0;
  std::string url;
  std::string sha256;  ///< in lower case
  fs::path target;
};

/// Where a caller keeps its downloaded runtimes, and how it reaches the network.
struct JavaRuntimes {
  fs::path folder;  ///< holds one `java-<major>` for each
  std::function<json::Value(const std::string& url)> fetch_json;
  /// Puts the archive at its target, creating missing folders, or throws; a wrong digest too.
  std::function<void(const JavaArchive&)> download;
  /// Hears "Downloading Java 21 (Eclipse Temurin)..." and "Unpacking Java..."; may be empty.
  std::function<void(const std::string&)> announce;
};

/// The program to start: the chosen one, which must work and be new enough; else a runtime that was
/// downloaded before; else an acceptable one on the machine; else a newly downloaded one. Callers
/// that share a folder download one at a time, and none fetches what another just did.
std::string resolve_java(const JavaNeed& need, const JavaRuntimes& runtimes);

}  // namespace orvel
