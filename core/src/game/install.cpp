/*
 * Brings a version's files into the data folder and tells where they are. The libraries are
 * resolved first; then the client jar, the asset index, the logging configuration and the
 * libraries go out as one batch. The assets and the natives must come after it, since the batch
 * fetches the index and the jars that they are taken from.
 */
#include "game/install.h"

#include "game/assets.h"
#include "game/layout.h"
#include "game/libraries.h"
#include "game/noted_digest.h"
#include "instances/paths.h"

namespace orvel {
namespace {

/// Gets the libraries, and the version's `other` files in the same batch.
void download_libraries(const Installation& installation, const LibraryFiles& libraries,
                        std::vector<Download> other) {
  std::vector<fs::path> without_digest = libraries.made_by_installer;
  // Checked before the batch, so that a lost file ends the install before anything of it is
  // fetched.
  for (const fs::path& file : libraries.made_by_installer) {
    if (!platform::is_file(file))
      fail("the library {} is missing and cannot be downloaded", file.filename().string());
  }
  for (const Download& library : libraries.downloads) {
    if (library.sha1) continue;
    // A discarded file counts as missing, so the batch below fetches it again.
    discard_if_damaged(library.target);
    without_digest.push_back(library.target);
  }
  other.insert(other.end(), libraries.downloads.begin(), libraries.downloads.end());
  installation.download(other);
  // Has to follow the batch, since a file without a digest may only have arrived with it.
  for (const fs::path& file : without_digest) note_digest(file);
}

}  // namespace

InstalledFiles install_libraries_and_assets(const Installation& installation,
                                            const GameVersion& version,
                                            const std::string& instance_id) {
  const fs::path& data_dir = installation.data_dir;
  const LibraryFiles libraries = resolve_libraries(data_dir, version.record.libraries);
  const Download client = client_download(data_dir, version.record);
  InstalledFiles files{.libraries = libraries.class_path,
                       .client_jar = client.target,
                       .natives_dir = instance_dir(data_dir, instance_id) / "natives"};

  const AssetIndexRef& index = version.record.asset_index;
  std::vector<Download> other{client,
                              {index.url, asset_index_path(data_dir, index.id), index.sha1}};
  if (const auto& logging = version.logging) {
    files.logging_config = logging_config_path(data_dir, logging->id);
    other.push_back({logging->url, files.logging_config, logging->sha1});
  }
  download_libraries(installation, libraries, std::move(other));
  files.game_assets =
      install_assets(installation, index.id, instance_game_dir(data_dir, instance_id));
  unpack_natives(libraries.natives, files.natives_dir);
  return files;
}

}  // namespace orvel
