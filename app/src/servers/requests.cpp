/*
 * Sends the web requests of server hosting, for JSON answers and for files. Both kinds go through
 * `get`, which adds the user agent and turns an HTTP error into a failure, while transport errors
 * are reworded where the public functions end. A download is written to a pending file, checked,
 * and only then committed.
 */
#include "servers/requests.h"

#include <algorithm>

#include "base/text.h"
#include "json/value.h"
#include "net/download.h"

namespace orvel::servers {
namespace {

constexpr auto USER_AGENT = "Orvel-Launcher/0.1.0 (Minecraft launcher, local server hosting)";
constexpr Duration PROGRESS_INTERVAL{120};

struct Progress {
  uint64_t done = 0;
  std::string id;
  std::string label;
  uint64_t total = 0;

  static constexpr auto json_form = json::record(
      "Progress", json::required("done", &Progress::done), json::required("id", &Progress::id),
      json::required("label", &Progress::label), json::required("total", &Progress::total));
};

std::string describe_request_error(const TransportError& error) {
  return error.timed_out() ? error.text() + "\nNo internet connection?"
                           : format_command_error(error);
}

Response get(ServerState& state, const std::string& url) {
  Response response = state.http_client.send({.url = url, .headers = {{"User-Agent", USER_AGENT}}});
  if (!response.succeeded()) {
    const auto pieces = split(url, "/");
    fail("{} answered with HTTP {}", pieces.size() > 2 ? pieces[2] : url, response.status());
  }
  return response;
}

}  // namespace

json::Value fetch_server_json(ServerState& state, const std::string& url) try {
  // The body is read outside `with_context`, so a broken connection is not reported as an
  // unexpected answer.
  const std::string body = get(state, url).bytes();
  return with_context("Unexpected answer from " + url,
                      [&] { return json::parse_record_json<json::Value>(body); });
} catch (const TransportError& error) {
  throw Error(describe_request_error(error));
}

void download_server_file(ServerState& state, const std::string& id, const RemoteFile& file,
                          const fs::path& destination, const std::string& label) try {
  PendingFile part(destination, fs::path(destination).replace_extension("part"));
  Response response = get(state, file.url);
  Progress progress{.id = id, .label = label, .total = response.content_length().value_or(0)};
  auto reported = Clock::now();
  const auto report = [&] {
    state.frontend.emit_event("server-progress", progress);
    reported = Clock::now();
  };

  const std::string checksum = receive_body(response, part, file.algorithm, [&](uint64_t done) {
    progress.done = done;
    // Limits the events to one per interval, as this runs again and again while the body arrives.
    if (Clock::now() - reported >= PROGRESS_INTERVAL) report();
  });
  // Must come before `commit`, which puts the file in place. Without a stated checksum there is
  // nothing to compare.
  if (!file.checksum.empty() && checksum != file.checksum) {
    fail("The downloaded file is damaged (checksum does not match). Try again.");
  }
  part.commit();
  // When the length was unknown the total is still 0; raising it to the bytes received lets the
  // last report show a finished download.
  progress.total = std::max(progress.total, progress.done);
  report();
} catch (const TransportError& error) {
  throw Error(describe_request_error(error));
}

}  // namespace orvel::servers
