#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/digest.h"
#include "io/pending_file.h"
#include "net/http.h"

namespace orvel {

/// Streams the rest of an answer's body into a file and gives its digest in hexadecimal digits.
/// `progress` hears the number of bytes written so far. The caller judges the digest and commits.
std::string receive_body(Response& response, PendingFile& file, Algorithm algorithm,
                         const std::function<void(uint64_t)>& progress = {});

struct Download {
  std::string url;
  fs::path target;
  std::optional<std::string> sha1;  ///< none: not checked; the empty text matches nothing
};

/// Whether the target exists and, if a digest is expected, has it.
bool is_downloaded(const Download& download);

/// Fetches a file through `<target>.part`. A failure leaves the target as it was.
void fetch_file(const HttpClient& http, const Download& download);
/// Runs `fetch_file`, unless the file `is_downloaded`.
void download_file(const HttpClient& http, const Download& download);

/// Runs `download_file` for each job, `limit` at a time; a target that is listed twice is fetched
/// once. `progress` hears of each finished job on the calling thread. The first failure, worded
/// "downloading <url>: …", is thrown after every transfer has stopped.
void download_batch(const HttpClient& http, const std::vector<Download>& jobs, size_t limit,
                    const std::function<void(size_t done, size_t total)>& progress = {});

}  // namespace orvel
