/*
 * Handles a pack's files for both a new installation and an update: downloads them below a given
 * folder, joins their paths with those of the overrides, and stores that list as JSON in the
 * instance's folder. An update later reads the list back to learn which old files it may delete.
 */
#include "modpacks/pack_files.h"

#include "base/text.h"
#include "instances/paths.h"
#include "net/download.h"

namespace orvel::modpacks {
namespace {

constexpr size_t PARALLEL_DOWNLOADS = 8;

}  // namespace

void download_pack_files(const HttpClient& http, const std::vector<PackDownload>& downloads,
                         const fs::path& folder, const Progress& progress) {
  std::vector<Download> jobs;
  jobs.reserve(downloads.size());
  for (const auto& [url, path, sha1] : downloads) jobs.push_back({url, path.under(folder), sha1});
  download_batch(http, jobs, PARALLEL_DOWNLOADS, progress);
}

std::vector<RelativePath> collect_pack_paths(const std::vector<PackDownload>& downloads,
                                             const std::vector<RelativePath>& overrides) {
  std::vector<RelativePath> paths;
  paths.reserve(downloads.size() + overrides.size());
  for (const PackDownload& download : downloads) paths.push_back(download.path);
  paths.insert(paths.end(), overrides.begin(), overrides.end());
  return paths;
}

fs::path modpack_files_path(const fs::path& data_dir, const std::string& id) {
  return instance_dir(data_dir, id) / "modpack_files.json";
}

void write_modpack_files(const fs::path& file, const std::vector<RelativePath>& paths) {
  std::vector<std::string> texts;
  texts.reserve(paths.size());
  for (const RelativePath& path : paths) texts.push_back(lossy_utf8(path.text()));
  // Replaced in one step, so a crash leaves no half-written list.
  write_atomic(file, json::to_compact(texts));
}

std::vector<RelativePath> read_modpack_files(const fs::path& data_dir, const std::string& id) {
  std::vector<std::string> texts;
  // If reading or parsing fails, `texts` stays empty, and an update then deletes no old files.
  attempt([&] {
    texts = json::parse_record_json<decltype(texts)>(read_file(modpack_files_path(data_dir, id)));
  });
  std::vector<RelativePath> paths;
  // Each path is checked again, since the file may have changed on disk. A bad one drops out alone
  // and the others stay.
  for (const std::string& text : texts) attempt([&] { paths.push_back(check_pack_path(text)); });
  return paths;
}

}  // namespace orvel::modpacks
