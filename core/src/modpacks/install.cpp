#include "modpacks/install.h"

#include "base/scope_exit.h"
#include "base/text.h"
#include "content/catalogue.h"
#include "instances/store.h"
#include "modpacks/archive.h"
#include "modpacks/catalogue.h"

namespace orvel::modpacks {
namespace {

constexpr size_t MAX_NAME_LENGTH = 40;

}  // namespace

Instance import_mrpack(const fs::path& data_dir, const HttpClient& http, const fs::path& archive,
                       const Progress& progress) {
  const Index index = read_mrpack_index(archive);
  const PackDependencies needs = read_pack_dependencies(index);
  const std::vector<PackDownload> downloads = plan_downloads(index);

  const std::string name(first_chars(index.name, MAX_NAME_LENGTH));
  const std::string id = add_instance(data_dir, name, needs.mc_version, needs.loader).id;
  ScopeExit undo([&] { remove_instance_dir(data_dir, id); });
  Instance instance = update_instance(data_dir, id, [&](Instance& made) { needs.apply_to(made); });
  const fs::path game_dir = instance_game_dir(data_dir, id);
  download_pack_files(http, downloads, game_dir, progress);
  const auto overrides = extract_overrides(archive, game_dir);
  undo.dismiss();

  write_modpack_files(data_dir, id, collect_pack_paths(downloads, overrides));
  if (const auto source = identify_pack(http, archive))
    instance = update_instance(data_dir, id, [&](Instance& made) { made.modpack = source; });
  attempt([&] { fill_mod_index(http, {data_dir, instance, Kind::mod}); });
  return instance;
}

Instance install_pack_project(const fs::path& data_dir, const HttpClient& http,
                              const std::string& project_id, const Progress& progress) {
  const modrinth::Version version = newest_pack_version(http, project_id);
  const TransitFolder transit(data_dir);
  return import_mrpack(data_dir, http, download_pack_file(http, version, transit.path()), progress);
}

}  // namespace orvel::modpacks
