/*
 * Chooses loaders, versions and files from data already at hand, without any request. The pointers
 * that it returns point into the caller's own lists, so they hold only while those lists live
 * unchanged.
 */
#include "modrinth/versions.h"

#include <algorithm>

namespace orvel::modrinth {
namespace {

// Order decides among equals: in a list with the newest first, beta, release, release yields the
// second entry, the newest release.
template <class T, class Predicate>
const T* preferred_or_first(const std::vector<T>& candidates, Predicate is_preferred) {
  if (candidates.empty()) return nullptr;
  const auto found = std::ranges::find_if(candidates, is_preferred);
  return found == candidates.end() ? &candidates.front() : &*found;
}

}  // namespace

LoaderNames modrinth_loaders(Loader loader) {
  if (loader == Loader::vanilla) return std::nullopt;
  std::vector<std::string> names{std::string(json::text_of(loader))};
  // Quilt also runs Fabric mods, so both names are accepted.
  if (loader == Loader::quilt) names.emplace_back("fabric");
  return names;
}

const Version* pick_release_version(const std::vector<Version>& versions) {
  return preferred_or_first(
      versions, [](const Version& version) { return version.version_type == "release"; });
}

const VersionFile* pick_primary_file(const Version& version) {
  return preferred_or_first(version.files, [](const VersionFile& file) { return file.primary; });
}

const VersionFile* find_file(const Version& version, const std::string& sha1) {
  // The comparison is exact, so the case of the hexadecimal digits counts.
  const auto found = std::ranges::find_if(
      version.files, [&](const VersionFile& file) { return file.hashes.sha1 == sha1; });
  return found == version.files.end() ? nullptr : &*found;
}

}  // namespace orvel::modrinth
