/*
 * Asks the update endpoint for the latest release and gives it only if it is newer than the
 * running version and has a build for this platform. The build's signature is passed on unchecked,
 * so the caller has to verify the download with it.
 */
#include "updater/release.h"

#include <map>

#include "config.h"
#include "updater/semantic_version.h"

namespace orvel {
namespace {

#if defined(__x86_64__)
constexpr const char* PLATFORM = "linux-x86_64";
#elif defined(__aarch64__)
constexpr const char* PLATFORM = "linux-aarch64";
#else
constexpr const char* PLATFORM = "linux-other";
#endif

struct Build {
  std::string url;
  std::string signature;

  static constexpr auto json_form = json::object("Build", json::required("url", &Build::url),
                                                 json::required("signature", &Build::signature));
};

struct Latest {
  std::string version;
  std::optional<std::string> notes;
  std::map<std::string, Build> platforms;

  static constexpr auto json_form = json::object(
      "Latest", json::required("version", &Latest::version),
      json::optional("notes", &Latest::notes), json::required("platforms", &Latest::platforms));
};

void require_tls(const std::string& url) {
  if (!url.starts_with("https://")) fail("Updates are fetched over https only");
}

}  // namespace

std::optional<Release> find_newer_release(const HttpClient& http, const std::string& endpoint) {
  require_tls(endpoint);
  const auto latest = http.get_json<Latest>(endpoint);
  const auto version = SemanticVersion::parse(latest.version);
  if (!version) fail("'{}' is not a valid version", latest.version);
  // An equal version is not an update. An empty optional sorts below any value, so if the
  // program's own version did not parse, every valid release would count as newer.
  if (version <= SemanticVersion::parse(config::VERSION)) return std::nullopt;

  const auto build = latest.platforms.find(PLATFORM);
  if (build == latest.platforms.end()) return std::nullopt;
  // This address comes from the fetched document, so the check on the endpoint does not cover it.
  require_tls(build->second.url);
  // Drops a leading "v": "v1.4.0" becomes "1.4.0".
  return Release{.version = latest.version.substr(latest.version.starts_with('v') ? 1 : 0),
                 .notes = latest.notes.value_or(""),
                 .url = build->second.url,
                 .signature = build->second.signature};
}

}  // namespace orvel
