/*
 * Brings an instance to its pack's newest version. The archive and the new files first go into a
 * transit folder, and the index is checked, while the game folder stays untouched. Then, shielded
 * from stopping, FileSwap removes what only the old version had and moves the staged files in
 * through ReversibleMoves. The list of pack files and the instance record follow, and only then
 * are the moves committed; an error before that has them undone. Worlds that existed before are
 * left alone throughout.
 */
#include "modpacks/update.h"

#include <set>

#include "base/stop.h"
#include "content/catalogue.h"
#include "content/index.h"
#include "instances/store.h"
#include "modpacks/archive.h"
#include "modpacks/catalogue.h"
#include "modpacks/reversible_moves.h"
#include "net/download.h"

namespace orvel::modpacks {
namespace {

/// Gathers the files of a pack's new version in a staging folder, and then swaps them in.
class FileSwap {
 public:
  FileSwap(fs::path game_dir, fs::path staging_dir)
      : game_dir_(std::move(game_dir)), staging_dir_(std::move(staging_dir)) {
    for (const std::string& name : list_folder_if_exists(game_dir_ / "saves")) {
      if (platform::is_folder(game_dir_ / "saves" / name)) worlds_.insert(name);
    }
  }

  /// Files that need no fetching count as finished downloads.
  void stage_downloads(const HttpClient& http, const std::vector<PackDownload>& downloads,
                       const Progress& progress) {
    std::vector<PackDownload> missing;
    size_t kept = 0;
    for (const PackDownload& download : downloads) {
      const auto& [url, path, sha1] = download;
      // Such a file is not staged, so move_in leaves it as it is. It is still among the pack's
      // paths, so remove_stale does not delete it.
      if (is_in_world(path) || is_downloaded({url, path.under(game_dir_), sha1})) {
        progress(++kept, downloads.size());
      } else {
        missing.push_back(download);
        staged_.insert(path);
      }
    }
    // With 10 downloads of which 4 were kept, the first fetched file is reported as 5 of 10.
    download_pack_files(http, missing, staging_dir_,
                        [&](size_t done, size_t) { progress(kept + done, downloads.size()); });
  }

  std::vector<RelativePath> stage_overrides(const fs::path& archive) {
    std::vector<RelativePath> paths = extract_overrides(archive, staging_dir_);
    for (const RelativePath& path : paths) {
      // An entry for an existing world is unpacked all the same, but without a place in staged_ it
      // is not moved in, and it goes with the transit folder.
      if (!is_in_world(path)) staged_.insert(path);
    }
    return paths;
  }

  /// The mods that `move_in` adds or replaces.
  BaseNames staged_mods() const {
    BaseNames mods;
    for (const RelativePath& path : staged_) {
      const auto& names = path.names();
      if (names.size() == 2 && names[0] == traits_of(Kind::mod).folder)
        mods.insert(parse_content_name(names[1]).base_name);
    }
    return mods;
  }

  /// Deletes what only the old version has, also where the user disabled it.
  void remove_stale(const std::vector<RelativePath>& old_paths,
                    const std::vector<RelativePath>& new_paths, ReversibleMoves& moves) const {
    std::set<fs::path> owned;
    for (const RelativePath& path : new_paths) owned.insert(path.under(game_dir_));
    for (const RelativePath& path : old_paths) {
      const fs::path file = path.under(game_dir_);
      if (owned.contains(file) || is_in_world(path)) continue;
      // A stale file that cannot be removed is left behind rather than stopping the update.
      attempt([&] { moves.remove(file); });
      // Disabling a file changes its name, so that name is tried too, unless the new version
      // brings it itself.
      const fs::path disabled = file.parent_path() / content_name(path.names().back(), false);
      if (!owned.contains(disabled)) attempt([&] { moves.remove(disabled); });
    }
  }

  /// A new world comes in one move: half of one, left by a crash, would never be completed.
  void move_in(ReversibleMoves& moves) const {
    std::set<fs::path> entries;
    for (const RelativePath& path : staged_) {
      const auto& names = path.names();
      const bool is_saved = names.size() >= 2 && names[0] == "saves";
      // `saves/New/level.dat` and `saves/New/region/r.0.0.mca` both become `saves/New`, which the
      // set holds once; `config/a.txt` stays an entry of its own.
      entries.insert(is_saved ? fs::path(names[0]) / names[1] : fs::path(path.text()));
    }
    for (const fs::path& entry : entries) moves.move_in(staging_dir_ / entry, game_dir_ / entry);
  }

 private:
  bool is_in_world(const RelativePath& path) const {
    const auto& names = path.names();
    return names.size() >= 2 && names[0] == "saves" && worlds_.contains(names[1]);
  }

  fs::path game_dir_;
  fs::path staging_dir_;
  std::set<std::string> worlds_;  // those that existed before the update
  std::set<RelativePath> staged_;
};

}  // namespace

Instance update_instance_modpack(const fs::path& data_dir, const HttpClient& http,
                                 const Instance& instance, const Progress& progress) {
  if (!instance.modpack) fail("this instance was not created from a Modrinth modpack");
  const ModpackSource& source = *instance.modpack;
  const modrinth::Version version = newest_pack_version(http, source.project_id);
  if (version.id == source.version_id) fail("the modpack is already up to date");

  const TransitFolder transit(data_dir);
  const fs::path archive = download_pack_file(http, version, transit.path());
  const Index index = read_mrpack_index(archive);
  const PackDependencies needs = read_pack_dependencies(index);
  const std::vector<PackDownload> downloads = plan_downloads(index);
  FileSwap swap(instance_game_dir(data_dir, instance.id), transit.path() / "staging");
  swap.stage_downloads(http, downloads, progress);
  const auto paths = collect_pack_paths(downloads, swap.stage_overrides(archive));
  const fs::path new_list = transit.path() / "files.json";
  write_modpack_files(new_list, paths);

  const ContentScope mods{data_dir, instance, Kind::mod};
  Instance updated;
  {
    const StopScope shielded;  // Closing the window must not leave half of each version.
    // Has to be read before the new list takes its place. Without a list, nothing counts as stale.
    const auto old_paths = read_modpack_files(data_dir, instance.id);
    // Declared after `transit`, so that an undo runs while the spare files still exist.
    ReversibleMoves moves(transit.path() / "replaced");
    // Old files go first: where the new version has a folder in place of an old file,
    // create_folders would otherwise fail.
    swap.remove_stale(old_paths, paths, moves);
    swap.move_in(moves);
    moves.move_in(new_list, modpack_files_path(data_dir, instance.id));
    // If storing the record throws, the moves are not yet committed, so the files and their list
    // go back to the old version too.
    updated = update_instance(data_dir, instance.id, [&](Instance& stored) {
      needs.apply_to(stored);
      stored.modpack = {source.project_id, version.id, version.version_number, source.title};
    });
    moves.commit();
    // The update stands from here on, so a failure in the mod index no longer undoes it.
    attempt([&] { forget_files(mods, swap.staged_mods()); });
  }
  attempt([&] { fill_mod_index(http, mods); });
  return updated;
}

}  // namespace orvel::modpacks
