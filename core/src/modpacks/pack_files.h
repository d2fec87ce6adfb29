#pragma once

#include <functional>

#include "io/files.h"
#include "modpacks/pack_index.h"
#include "net/http.h"

// The files that a pack brings into a game folder: what installing and updating have in common.
namespace orvel::modpacks {

/// Hears of each finished download, on the calling thread.
using Progress = std::function<void(size_t done, size_t total)>;

/// A folder under `downloads/` that belongs to one installation or update, and goes with it.
class TransitFolder {
 public:
  explicit TransitFolder(const fs::path& data_dir)
      : path_(unique_temporary_path(data_dir / "downloads")) {}
  TransitFolder(const TransitFolder&) = delete;
  TransitFolder& operator=(const TransitFolder&) = delete;
  ~TransitFolder() { remove_tree_quietly(path_); }

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void download_pack_files(const HttpClient& http, const std::vector<PackDownload>& downloads,
                         const fs::path& folder, const Progress& progress);

/// All paths of a pack, repeats included: those of the downloads, then the overrides.
std::vector<RelativePath> collect_pack_paths(const std::vector<PackDownload>& downloads,
                                             const std::vector<RelativePath>& overrides);

/// The record of which files of the game folder are the pack's rather than the user's.
fs::path modpack_files_path(const fs::path& data_dir, const std::string& id);
void write_modpack_files(const fs::path& file, const std::vector<RelativePath>& paths);
/// The safe paths of that record; none when it is missing or damaged.
std::vector<RelativePath> read_modpack_files(const fs::path& data_dir, const std::string& id);

}  // namespace orvel::modpacks
