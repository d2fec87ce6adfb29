/*
 * Finds a Java program for a game in a fixed order: the one the user chose, the runtime downloaded
 * before, one on the machine, and last a new download. A chosen program that fails its check is an
 * error, not a reason to try the next source. Downloads take turns under a lock, and a runtime is
 * unpacked beside its final folder and renamed into place.
 */
#include "java/resolve.h"

#include "base/locks.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "io/files.h"
#include "io/tar.h"
#include "java/find.h"
#include "java/probe.h"
#include "json/value.h"
#include "net/addresses.h"

namespace orvel {
namespace {

constexpr unsigned RUNTIME_DEPTH = 3;

[[noreturn]] void fail_not_found() { fail("The downloaded Java could not be found"); }

// Checks a lower bound alone, so a user may choose a newer Java than `is_acceptable_java` would
// accept.
void check_chosen_java(const std::string& program, const JavaNeed& need) {
  const auto major = probe_java(program);
  if (!major) fail("The Java you chose does not work. Clear the Java field to let Orvel pick one.");
  if (*major < need.major) {
    fail("The Java you chose is version {}, but Minecraft {} needs Java {} or newer", *major,
         need.mc_version, need.major);
  }
}

// Finding the file is not enough: it must also run, so a broken runtime does not count as
// installed.
std::optional<std::string> working_runtime(const fs::path& runtime) {
  const auto program = find_java_exe(runtime, RUNTIME_DEPTH);
  return program && probe_java(*program) ? std::optional(program->string()) : std::nullopt;
}

std::optional<std::string> acceptable_machine_java(uint32_t required) {
  for (const std::string& candidate : find_java_candidates()) {
    const auto major = probe_java(candidate);
    if (major && is_acceptable_java(*major, required)) return candidate;
  }
  return std::nullopt;
}

JavaArchive latest_archive(const JavaRuntimes& runtimes, uint32_t major, fs::path target) {
  const json::Value answer = runtimes.fetch_json(fmt::format(
      "{}/assets/latest/{}/hotspot?architecture=x64&image_type=jre&os=linux&vendor=eclipse",
      address::ADOPTIUM_API, major));
  const auto& releases = json::elements(answer);
  if (releases.empty()) fail_not_found();
  const json::Value& package = json::member(json::member(releases.front(), "binary"), "package");
  JavaArchive archive{.major = major,
                      .url = json::json_string_field(package, "link"),
                      .sha256 = ascii_lower(json::json_string_field(package, "checksum")),
                      .target = std::move(target)};
  if (archive.url.empty() || archive.sha256.empty()) fail_not_found();
  return archive;
}

std::string download_runtime(const JavaRuntimes& runtimes, uint32_t major,
                             const fs::path& runtime) {
  const auto announce = [&](const std::string& line) {
    if (runtimes.announce) runtimes.announce(line);
  };
  announce(fmt::format("Downloading Java {} (Eclipse Temurin)...", major));
  const JavaArchive archive = latest_archive(runtimes, major, runtime.string() + ".tar.gz");
  const fs::path partial = runtime.string() + ".partial";
  // Runs on success too: the archive has served by then, and the partial folder has been renamed,
  // so nothing is left under that name.
  const ScopeExit tidy([&] {
    remove_quietly(archive.target);
    remove_tree_quietly(partial);
  });
  runtimes.download(archive);

  announce("Unpacking Java...");
  // Leftovers of a run that was killed must go, as unpacking expects an empty folder.
  remove_tree_quietly(partial);
  unpack_tar_gz(archive.target, partial);
  // A rename cannot replace a folder that holds files. What stands here has failed
  // `working_runtime`.
  remove_tree_quietly(runtime);
  fs::rename(partial, runtime);

  const auto program = find_java_exe(runtime, RUNTIME_DEPTH);
  if (!program) fail_not_found();
  return *program;
}

}  // namespace

std::string resolve_java(const JavaNeed& need, const JavaRuntimes& runtimes) {
  if (const std::string chosen = trim(need.chosen_program); !chosen.empty()) {
    check_chosen_java(chosen, need);
    // The program is started in another folder than it was probed in.
    return contains(chosen, "/") ? fs::absolute(chosen).string() : chosen;
  }
  // The bucket picks the folder, but the machine is searched with the exact need: for 16 the
  // folder is "java-17", while a machine Java must be 16.
  const uint32_t bucket = runtime_bucket(need.major);
  const fs::path runtime = runtimes.folder / fmt::format("java-{}", bucket);
  if (auto program = working_runtime(runtime)) return *program;
  if (auto program = acceptable_machine_java(need.major)) return *program;

  static NamedLocks downloads;
  const auto turn = downloads.lock(runtimes.folder);
  // Another call may have installed the runtime while this one waited.
  if (auto program = working_runtime(runtime)) return *program;
  return download_runtime(runtimes, bucket, runtime);
}

}  // namespace orvel
