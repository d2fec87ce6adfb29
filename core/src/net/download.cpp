/*
 * Downloads files, checking each against its digest before it replaces the target. A batch merges
 * repeated targets and runs `download_file` for each, which skips files already in place and
 * otherwise lets `fetch_file` stream the body through `receive_body`.
 */
#include "net/download.h"

#include <map>

#include "base/encoding.h"
#include "base/parallel.h"
#include "base/text.h"
#include "io/files.h"

namespace orvel {

// The digest is taken from the same pieces that are written, so the file need not be read again.
// Pieces of 1000 and 500 bytes report 1000, then 1500. A body that breaks off throws, so no digest
// of a partial file is returned.
std::string receive_body(Response& response, PendingFile& file, Algorithm algorithm,
                         const std::function<void(uint64_t)>& progress) {
  Digest digest(algorithm);
  uint64_t written = 0;
  for (std::string piece = response.read(); !piece.empty(); piece = response.read()) {
    digest.update(piece);
    file.file().write(piece);
    written += piece.size();
    if (progress) progress(written);
  }
  return hex_encode(digest.finish());
}

bool is_downloaded(const Download& download) {
  if (!platform::is_file(download.target)) return false;
  // Without a digest, existence is enough; with one, the whole file is read and hashed.
  return !download.sha1 ||
         equals_ignore_ascii_case(file_digest(Algorithm::sha1, download.target), *download.sha1);
}

void fetch_file(const HttpClient& http, const Download& download) {
  PendingFile part(download.target, download.target.string() + ".part");
  Response response = http.send({.url = download.url, .allow_http2 = false});
  // The status is checked before the first read, so an error page is never written as the file.
  const std::string actual = receive_body(response.check_status(), part, Algorithm::sha1);
  // This must come before the commit, which puts the new file in the target's place.
  if (download.sha1 && !equals_ignore_ascii_case(actual, *download.sha1)) {
    fail("SHA1 mismatch for {}: expected {}, got {}", download.url, *download.sha1, actual);
  }
  // A file with a digest is checked before each use, so one that a power cut spoils is fetched
  // again.
  part.commit(download.sha1 ? Durability::lazy : Durability::flushed);
}

void download_file(const HttpClient& http, const Download& download) {
  if (!is_downloaded(download)) fetch_file(http, download);
}

void download_batch(const HttpClient& http, const std::vector<Download>& jobs, size_t limit,
                    const std::function<void(size_t, size_t)>& progress) {
  struct Target {
    const Download* job;
    size_t listings = 0;
  };
  std::vector<Target> targets;
  std::map<std::string_view, size_t> positions;
  for (const Download& job : jobs) {
    // A repeated target gets back its first index, and the first job's address and digest count.
    // Targets a, b, a become two entries with 2 and 1 listings.
    const auto [position, is_new] = positions.try_emplace(job.target.native(), targets.size());
    if (is_new) targets.push_back({&job});
    ++targets[position->second].listings;
  }

  size_t done = 0;
  run_parallel(
      targets.size(), limit,
      [&](size_t index) {
        const Download& job = *targets[index].job;
        with_context("downloading " + job.url, [&] { download_file(http, job); });
      },
      [&](size_t index) {
        // Reports once per listing, so that `done` ends at `jobs.size()` although repeats are
        // fetched once.
        for (size_t i = 0; progress && i < targets[index].listings; ++i)
          progress(++done, jobs.size());
      });
}

}  // namespace orvel
