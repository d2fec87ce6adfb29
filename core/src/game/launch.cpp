/*
 * Takes an instance to a running game process. The game's version document comes first and a
 * loader's profile is laid over it, so that the merged version decides which libraries are
 * installed. Java is chosen by the game's own document, early if a loader's installer asks for it
 * and otherwise beside the file checks. The command line is built after both, because it needs the
 * paths that the install gives.
 */
#include "game/launch.h"

#include "base/parallel.h"
#include "game/layout.h"
#include "game/loader_versions.h"
#include "game/loaders.h"
#include "instances/settings.h"
#include "instances/store.h"
#include "java/resolve.h"
#include "json/value.h"

namespace orvel {
namespace {

// Taken when the version document names no Java version.
constexpr uint32_t OLDEST_JAVA = 8;

// The digest is computed while the body goes into the part file, and the commit comes only after
// it matches. An archive with a wrong digest therefore never takes the target's name.
void download_java_archive(const HttpClient& http, const JavaArchive& archive) {
  PendingFile part(archive.target, archive.target.string() + ".part");
  Response response = http.get(archive.url);
  const std::string actual = receive_body(response, part, Algorithm::sha256);
  if (actual != archive.sha256)
    fail("SHA256 mismatch for {}: expected {}, got {}", archive.url, archive.sha256, actual);
  part.commit(Durability::lazy);
}

std::string game_java(const Installation& installation, const VersionJson& game) {
  const HttpClient& http = installation.http;
  return resolve_java(
      {.mc_version = game.id,
       .major = game.java_version ? game.java_version->major_version : OLDEST_JAVA,
       .chosen_program = load_settings(installation.data_dir).java_path.value_or("")},
      {.folder = installation.data_dir / "runtime",
       .fetch_json = [&](const std::string& url) { return http.get_json<json::Value>(url); },
       .download = [&](const JavaArchive& archive) { download_java_archive(http, archive); }});
}

/// The instance's loader version. One that has none gets the default, and keeps it from then on.
std::string ensure_loader_version(const Installation& installation, const Instance& instance) {
  if (instance.loader_version) return *instance.loader_version;
  // Asks the loader's service; later starts find the stored version and return above.
  std::string version =
      default_loader_version(installation.http, instance.loader, instance.mc_version);
  update_instance(installation.data_dir, instance.id,
                  [&](Instance& stored) { stored.loader_version = version; });
  return version;
}

// Not for vanilla, which the caller handles itself: with no stored version the default would fail,
// and with one it would be taken for a Forge build.
Profile install_loader(const Installation& installation, const Instance& instance,
                       const VersionJson& game, const JavaFinder& find_java) {
  // The version becomes part of file names, such as the installer's jar and the profile's id, so
  // one that is not a plain name is refused here.
  const LoaderBuild build{
      .loader = instance.loader,
      .mc_version = instance.mc_version,
      .version = checked_name("loader version", ensure_loader_version(installation, instance))};
  const bool is_fabric = build.loader == Loader::fabric || build.loader == Loader::quilt;
  return is_fabric ? install_fabric(installation, build)
                   : install_forge(installation, build, game, find_java);
}

}  // namespace

std::unique_ptr<platform::Process> prepare_and_launch(const Installation& installation,
                                                      const LaunchRequest& request,
                                                      const platform::Environment& environment) {
  const Instance& instance = request.instance;
  const GameVersion game = load_game_version(installation, instance.mc_version);
  // A function, not a value: a stored profile or a Fabric build needs no Java, so only a run of
  // the installer asks for it this early.
  const auto find_java = [&] {
    return platform::Command{.program = game_java(installation, game.record),
                             .environment = environment};
  };
  const GameVersion version =
      instance.loader == Loader::vanilla
          ? game
          : merge_loader_profile(game,
                                 install_loader(installation, instance, game.record, find_java));

  // Side by side: asking a Java for its version takes about as long as checking all the files.
  platform::Command java;
  InstalledFiles files;
  // Each step writes a variable of its own, `java` or `files`, and both are read only after the
  // call.
  run_parallel(2, 2, [&](size_t step) {
    if (step == 0) {
      java = find_java();
    } else {
      files = install_libraries_and_assets(installation, version, instance.id);
    }
  });

  java.arguments = build_command_line(installation.data_dir, request, version, files);
  java.folder = instance_game_dir(installation.data_dir, instance.id);
  java.errors = platform::Stream::inherit;  // The game has its own log, but a failing JVM has none.
  auto process = with_context("could not start Java",
                              [&] { return std::make_unique<platform::Process>(java); });
  process->detach();
  return process;
}

}  // namespace orvel
