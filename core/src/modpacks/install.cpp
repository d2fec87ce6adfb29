/*
 * Makes an instance from a pack archive, given or downloaded first. The index is read and checked
 * in full before add_instance is called, so a refused pack creates nothing. Inside its callback
 * the downloads, the overrides and the record of both are put in place, and an error there goes
 * through to add_instance.
 */
#include "modpacks/install.h"

#include "base/error.h"
#include "base/text.h"
#include "content/catalogue.h"
#include "instances/store.h"
#include "modpacks/archive.h"
#include "modpacks/catalogue.h"

namespace orvel::modpacks {

Instance import_mrpack(const fs::path& data_dir, const HttpClient& http, const fs::path& archive,
                       const Progress& progress) {
  const Index index = read_mrpack_index(archive);
  const PackDependencies needs = read_pack_dependencies(index);
  const std::vector<PackDownload> downloads = plan_downloads(index);

  const std::string name(first_chars(index.name, MAX_INSTANCE_NAME_LENGTH));
  return add_instance(data_dir, name, needs.mc_version, needs.loader, [&](Instance& made) {
    // This also brings the loader version, which add_instance is not given.
    needs.apply_to(made);
    const fs::path game_dir = instance_game_dir(data_dir, made.id);
    download_pack_files(http, downloads, game_dir, progress);
    const auto overrides = extract_overrides(archive, game_dir);
    write_modpack_files(modpack_files_path(data_dir, made.id),
                        collect_pack_paths(downloads, overrides));
    made.modpack = identify_pack(http, archive);
    // A failure here is swallowed, so it does not cost the finished installation.
    attempt([&] { fill_mod_index(http, {data_dir, made, Kind::mod}); });
  });
}

Instance install_pack_project(const fs::path& data_dir, const HttpClient& http,
                              const std::string& project_id, const Progress& progress) {
  const modrinth::Version version = newest_pack_version(http, project_id);
  // Must live until the import has returned, which reads the archive for its index, its overrides
  // and its hash.
  const TransitFolder transit(data_dir);
  return import_mrpack(data_dir, http, download_pack_file(http, version, transit.path()), progress);
}

}  // namespace orvel::modpacks
