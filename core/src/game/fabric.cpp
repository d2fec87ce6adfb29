/*
 * Gives the profile of a Fabric or Quilt build from the data folder, or fetches it from the
 * loader's service and stores it there.
 */
#include "game/layout.h"
#include "game/loader_versions.h"
#include "game/loaders.h"
#include "io/files.h"

namespace orvel {

Profile install_fabric(const Installation& installation, const LoaderBuild& build) {
  const std::string id =
      fmt::format("{}-loader-{}-{}", json::text_of(build.loader), build.version, build.mc_version);
  if (auto stored = read_stored_profile(installation.data_dir, id)) return std::move(*stored);

  const std::string url =
      fmt::format("{}/{}/profile/json", fabric_loader_list_url(build.loader, build.mc_version),
                  percent_encode(build.version));
  const std::string document = installation.http.get(url).bytes();
  Profile profile = parse_profile(document);
  // Comes after the parse, so a document on which that fails is never stored.
  write_atomic(version_json_path(installation.data_dir, id), document);
  return profile;
}

}  // namespace orvel
