/*
 * Finds, downloads and installs a newer program for the page's two commands. A check stores its
 * result, and an install works from that stored release rather than from anything the page sends,
 * so a check must have found one first. The new program is written to a pending file, verified
 * there and only then committed. A flag set at the very end allows it to be started later.
 */
#include "updater/updater.h"

#include "base/encoding.h"
#include "bridge/states.h"
#include "io/files.h"
#include "net/download.h"
#include "platform/process.h"
#include "updater/minisign.h"

namespace orvel {
namespace {

struct Offer {
  std::string notes;
  std::string version;

  static constexpr auto json_form = json::object("Offer", json::required("notes", &Offer::notes),
                                                 json::required("version", &Offer::version));
};

struct Progress {
  std::optional<uint64_t> bytes;
  std::string kind;

  static constexpr auto json_form =
      json::object("Progress", json::optional("bytes", &Progress::bytes),
                   json::required("kind", &Progress::kind));
};

void download(const HttpClient& http, const std::string& url, PendingFile& file,
              Frontend& frontend) {
  const auto report = [&](const char* kind, std::optional<uint64_t> bytes) {
    frontend.emit_event("update-progress", Progress{bytes, kind});
  };
  Response response = http.get(url);
  report("started", response.content_length());
  uint64_t reported = 0;
  receive_body(response, file, Algorithm::blake2b512, [&](uint64_t written) {
    // The exchange yields the previous total and stores the new one, so each event carries only
    // the bytes added: totals of 100 and then 250 are reported as 100 and 150.
    report("received", written - std::exchange(reported, written));
  });
  report("finished", std::nullopt);
}

std::optional<Offer> check_update(AppState& state, Updater& updater) {
  const auto release = updater.check(state.http_client);
  if (!release) return std::nullopt;
  return Offer{release->notes, release->version};
}

void install_update(AppState& state, Updater& updater, Frontend& frontend) {
  updater.install(state.http_client, frontend);
}

}  // namespace

std::optional<Release> Updater::check(const HttpClient& http) {
  // A check that finds nothing also overwrites the stored offer, so a later install fails instead
  // of using an outdated one.
  auto release = find_newer_release(http, source_.endpoint);
  *offered_.lock() = release;
  return release;
}

void Updater::install(const HttpClient& http, Frontend& frontend) {
  // This is a copy, so a check that runs during the download cannot change the release being
  // installed.
  const auto release = *offered_.lock();
  if (!release) fail("There is no update to install");
  const auto key = minisign::parse_public_key(base64_decode(source_.public_key).value_or(""));
  const auto signature = minisign::parse_signature(base64_decode(release->signature).value_or(""));

  const auto file = with_context("Orvel cannot replace its own program file", [&] {
    return std::make_unique<PendingFile>(program_, platform::Access::executable);
  });
  download(http, release->url, *file, frontend);
  // The signature is checked against the bytes read back from the temporary file. This has to stay
  // before the commit, since an exception here is what keeps the program from being replaced.
  minisign::verify(key, signature, read_file(file->temporary_path()));
  file->commit();
  installed_ = true;
}

void Updater::start_installed_program() const {
  if (!installed_) return;
  using platform::Stream;
  platform::Process({.program = program_, .output = Stream::inherit, .errors = Stream::inherit})
      .detach();
}

CommandTable updater_commands() {
  CommandTable commands;
  commands.add_async("shell:check_update", check_update);
  commands.add_async("shell:install_update", install_update);
  return commands;
}

}  // namespace orvel
