/*
 * Works out which major version of Java a server needs, and lets `resolve_java` find or download
 * it with the fetching, downloading and logging of the server passed in as functions.
 */
#include "servers/java_choice.h"

#include "java/find.h"
#include "java/resolve.h"
#include "json/value.h"
#include "servers/requests.h"
#include "servers/versions.h"

namespace orvel::servers {

uint32_t required_java_major(ServerState& state, const std::string& mc_version) {
  uint32_t major = java_major_for_version(mc_version);
  // The assignment comes last, so a failed request or an unusable `majorVersion` leaves the guess
  // in `major`.
  attempt([&] {
    const json::Value document = fetch_version_document(state, mc_version);
    major = json::from_value<uint32_t>(
        json::member(json::member(document, "javaVersion"), "majorVersion"));
  });
  return major;
}

std::string resolve_server_java(ServerState& state, const Meta& meta) {
  // 0 means that the record has no Java version yet; only then is it worked out here, without
  // being stored.
  const uint32_t major =
      meta.java_major != 0 ? meta.java_major : required_java_major(state, meta.mc_version);
  const auto download = [&](const JavaArchive& archive) {
    download_server_file(state, meta.id, {archive.url, Algorithm::sha256, archive.sha256},
                         archive.target, fmt::format("Java {}", archive.major));
  };
  return resolve_java(
      {.mc_version = meta.mc_version, .major = major, .chosen_program = meta.java_path},
      {.folder = state.root / "runtimes",
       .fetch_json = [&](const std::string& url) { return fetch_server_json(state, url); },
       .download = download,
       .announce = [&](const std::string& line) { emit_launcher_log(state, meta.id, line); }});
}

}  // namespace orvel::servers
