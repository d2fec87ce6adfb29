/*
 * Finds out which game versions a loader supports and which of its builds fit one, from the lists
 * that the loaders publish. These differ in order and naming, so each kind has a function that
 * turns its list into plain versions with the preferred one in front. default_loader_version
 * relies on that order and takes the first. Nothing is kept here between calls, so whoever needs a
 * lasting answer must store it.
 */
#include "game/loader_versions.h"

#include <algorithm>
#include <map>

#include "base/text.h"
#include "game/loader_records.h"
#include "net/addresses.h"
#include "net/http.h"

namespace orvel {
namespace {

using Versions = std::vector<std::string>;

/// From this version on the game is numbered by its year, without the leading "1.".
constexpr unsigned FIRST_YEAR_VERSION = 26;

// A dash marks a build such as "21.0.1-beta" as not final.
bool is_final_build(const std::string& version) { return !contains(version, "-"); }

/// Quilt's service has the form of Fabric's.
const std::string& fabric_meta(Loader loader) {
  return loader == Loader::quilt ? address::QUILT_META : address::FABRIC_META;
}

/// Game version to the full names of its builds, the oldest first.
std::map<std::string, Versions> fetch_forge_builds(const HttpClient& http) {
  return http.get_json<std::map<std::string, Versions>>(address::FORGE_FILES +
                                                        "/maven-metadata.json");
}

/// The oldest first.
Versions fetch_neoforge_versions(const HttpClient& http) {
  return http.get_json<NeoList>(address::NEOFORGE_VERSIONS).versions;
}

/// NeoForge 21.0.5 is for the game 1.21 and 21.1.3 for 1.21.1; 26.1.0.4 is for 26.1 and 26.1.2.7
/// for 26.1.2.
std::optional<std::string> game_version_of_neoforge(const std::string& version) {
  // The ending after a dash plays no part: "21.0.5-beta" is read as 21, 0 and 5.
  const Versions numbers = split(split(version, "-").front(), ".");
  if (numbers.size() < 2) return std::nullopt;
  // A first part that is not a number counts as 0 and so falls under the older numbering.
  if (parse_unsigned<unsigned>(numbers[0]).value_or(0) < FIRST_YEAR_VERSION) {
    return "1." + numbers[0] + (numbers[1] == "0" ? "" : "." + numbers[1]);
  }
  const bool names_a_patch = numbers.size() > 3 && numbers[2] != "0";
  return numbers[0] + "." + numbers[1] + (names_a_patch ? "." + numbers[2] : "");
}

Versions list_fabric_loader_versions(const HttpClient& http, Loader loader,
                                     const std::string& mc_version) {
  auto entries =
      http.get_json<std::vector<LoaderEntry>>(fabric_loader_list_url(loader, mc_version));
  // Stable builds move to the front, and the service's order holds within both groups. An entry
  // without the flag counts as stable if its version has no dash.
  std::ranges::stable_partition(entries, [](const LoaderEntry& entry) {
    return entry.loader.stable.value_or(is_final_build(entry.loader.version));
  });
  Versions versions;
  for (LoaderEntry& entry : entries) versions.push_back(std::move(entry.loader.version));
  return versions;
}

Versions list_forge_versions(const HttpClient& http, const std::string& mc_version) {
  const std::string prefix = mc_version + "-";
  auto builds = fetch_forge_builds(http);
  Versions versions;
  // For a game version that is not listed, indexing adds an empty list to the local map, so the
  // result is empty and not an error. "1.20.1-47.2.0" gives "47.2.0".
  for (const std::string& build : builds[mc_version]) {
    if (build.starts_with(prefix)) versions.push_back(build.substr(prefix.size()));
  }
  std::ranges::reverse(versions);
  return versions;
}

Versions list_neoforge_versions(const HttpClient& http, const std::string& mc_version) {
  Versions versions = fetch_neoforge_versions(http);
  std::erase_if(versions, [&](const std::string& version) {
    // A version that names no game gives an empty optional, which equals no string, so it is
    // erased too.
    return game_version_of_neoforge(version) != mc_version;
  });
  // Reversing has to come first, as the partition keeps the order it finds. From 1, 2-beta, 3,
  // 4-beta this makes 3, 1, 4-beta, 2-beta.
  std::ranges::reverse(versions);
  std::ranges::stable_partition(versions, is_final_build);
  return versions;
}

std::optional<std::string> promoted_forge_version(const HttpClient& http,
                                                  const std::string& mc_version) {
  const auto promos = http.get_json<Promos>(address::FORGE_FILES + "/promotions_slim.json").promos;
  // A recommended build wins over the latest one, even if it is older.
  for (const char* grade : {"-recommended", "-latest"}) {
    if (const auto promo = promos.find(mc_version + grade); promo != promos.end())
      return promo->second;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::set<std::string>> supported_game_versions(const HttpClient& http,
                                                             Loader loader) {
  std::set<std::string> games;
  switch (loader) {
    // Nothing means no limit, whereas an empty set would make check_loader_support refuse every
    // game version.
    case Loader::vanilla: return std::nullopt;
    case Loader::fabric:
    case Loader::quilt:
      for (const GameEntry& game :
           http.get_json<std::vector<GameEntry>>(fabric_meta(loader) + "/versions/game")) {
        games.insert(game.version);
      }
      break;
    case Loader::forge:
      for (const auto& [game, builds] : fetch_forge_builds(http)) games.insert(game);
      break;
    case Loader::neoforge:
      for (const std::string& version : fetch_neoforge_versions(http)) {
        // Many builds share one game version; the set keeps it once.
        if (const auto game = game_version_of_neoforge(version)) games.insert(*game);
      }
      break;
  }
  return games;
}

void check_loader_support(const HttpClient& http, Loader loader, const std::string& mc_version) {
  const auto supported = supported_game_versions(http, loader);
  if (supported && !supported->contains(mc_version)) {
    fail("{} does not support Minecraft {}", display_name(loader), mc_version);
  }
}

Versions list_loader_versions(const HttpClient& http, Loader loader,
                              const std::string& mc_version) {
  if (loader == Loader::vanilla) return {};
  if (loader == Loader::forge) return list_forge_versions(http, mc_version);
  if (loader == Loader::neoforge) return list_neoforge_versions(http, mc_version);
  return list_fabric_loader_versions(http, loader, mc_version);
}

std::string default_loader_version(const HttpClient& http, Loader loader,
                                   const std::string& mc_version) {
  if (loader == Loader::vanilla) fail("Vanilla has no loader");
  if (loader == Loader::forge) {
    // Without a promotion for this game, Forge goes on to the newest build of its list.
    if (const auto promoted = promoted_forge_version(http, mc_version)) return *promoted;
  }
  const Versions versions = list_loader_versions(http, loader, mc_version);
  if (versions.empty()) fail("no loader found for Minecraft {}", mc_version);
  return versions.front();
}

std::string fabric_loader_list_url(Loader loader, const std::string& mc_version) {
  return fabric_meta(loader) + "/versions/loader/" + percent_encode(mc_version);
}

// Some builds are listed with a further ending. If "10.13.4.1614-1.7.10" is listed for 1.7.10,
// then "10.13.4.1614" gives "1.7.10-10.13.4.1614-1.7.10".
std::string forge_maven_version(const HttpClient& http, const std::string& mc_version,
                                const std::string& forge_version) {
  const Versions listed = list_forge_versions(http, mc_version);
  const auto build = std::ranges::find_if(listed, [&](const std::string& version) {
    // The dash keeps "47.1" from matching "47.10".
    return version == forge_version || version.starts_with(forge_version + "-");
  });
  // A version that is not in the list is used as it stands.
  return mc_version + "-" + (build == listed.end() ? forge_version : *build);
}

}  // namespace orvel
