/*
 * Turns the raw index of a pack into checked values: the game and loader versions, and a list of
 * downloads, each with a checked path and an allowed address. The first bad value throws, so
 * callers get a whole plan or none.
 */
#include "modpacks/pack_index.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "content/folder.h"
#include "net/addresses.h"

namespace orvel::modpacks {
namespace {

[[noreturn]] void refuse_path(const std::string& path) { fail("unsafe path in modpack: {}", path); }

// A missing key gives nothing, but a non-empty version that check_file_name rejects throws and so
// refuses the pack.
std::optional<std::string> version_of(const Index& index, const std::string& key) {
  const auto found = index.dependencies.find(key);
  if (found == index.dependencies.end()) return std::nullopt;
  const std::string& version = found->second;
  if (!version.empty() && !attempt([&] { check_file_name(version); })) refuse_path(version);
  return version;
}

bool is_allowed_source(const std::string& url) {
  return std::ranges::any_of(address::ALLOWED_DOWNLOAD_PREFIXES,
                             [&](std::string_view prefix) { return url.starts_with(prefix); });
}

}  // namespace

void PackDependencies::apply_to(Instance& instance) const {
  instance.mc_version = mc_version;
  instance.loader = loader;
  instance.loader_version = loader_version;
}

PackDependencies read_pack_dependencies(const Index& index) {
  const auto mc_version = version_of(index, "minecraft");
  if (!mc_version) fail("the pack does not name a Minecraft version");
  // The order decides when a pack names several loaders: with both Fabric and Forge, Fabric is
  // taken. With none of them, the defaults make it vanilla.
  for (const Loader loader : {Loader::fabric, Loader::quilt, Loader::neoforge, Loader::forge}) {
    if (const auto version = version_of(index, loader_key(loader)))
      return {*mc_version, loader, version};
  }
  return {*mc_version};
}

std::string loader_key(Loader loader) {
  // Packs write `fabric-loader` and `quilt-loader`, but plain `forge` and `neoforge`.
  const bool has_suffix = loader == Loader::fabric || loader == Loader::quilt;
  return fmt::format("{}{}", json::text_of(loader), has_suffix ? "-loader" : "");
}

RelativePath check_pack_path(const std::string& path) {
  const auto checked = safe_relative_path(path);
  // A leading `.` is refused as well, so `./mods/a.jar` does not pass.
  if (!checked || split(path, "/\\").front() == ".") refuse_path(path);
  return *checked;
}

std::vector<PackDownload> plan_downloads(const Index& index) {
  std::vector<PackDownload> downloads;
  for (const PackFile& file : index.files) {
    // Skipped before its path and addresses are checked, so a file that the client does not use
    // cannot refuse the pack. Without `env`, or with `optional`, the file is downloaded.
    if (file.env && file.env->client == "unsupported") continue;
    RelativePath path = check_pack_path(file.path);
    const auto url = std::ranges::find_if(file.downloads, is_allowed_source);
    if (url == file.downloads.end()) fail("no allowed download source for {}", file.path);
    downloads.push_back({*url, std::move(path), file.hashes.sha1});
  }
  return downloads;
}

}  // namespace orvel::modpacks
