#include "game/launch.h"

#include "game/layout.h"
#include "game/loader_versions.h"
#include "game/loaders.h"
#include "instances/settings.h"
#include "instances/store.h"
#include "java/resolve.h"
#include "json/value.h"

namespace orvel {
namespace {

constexpr uint32_t OLDEST_JAVA = 8;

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
  std::string version =
      default_loader_version(installation.http, instance.loader, instance.mc_version);
  update_instance(installation.data_dir, instance.id,
                  [&](Instance& stored) { stored.loader_version = version; });
  return version;
}

Profile install_loader(const Installation& installation, const Instance& instance,
                       const VersionJson& game, const platform::Command& java) {
  const LoaderBuild build{
      .loader = instance.loader,
      .mc_version = instance.mc_version,
      .version = checked_name("loader version", ensure_loader_version(installation, instance))};
  const bool is_fabric = build.loader == Loader::fabric || build.loader == Loader::quilt;
  return is_fabric ? install_fabric(installation, build)
                   : install_forge(installation, build, game, java);
}

}  // namespace

std::unique_ptr<platform::Process> prepare_and_launch(const Installation& installation,
                                                      const LaunchRequest& request,
                                                      const platform::Environment& environment) {
  const Instance& instance = request.instance;
  GameVersion version = load_game_version(installation, instance.mc_version);
  platform::Command java{.program = game_java(installation, version.record),
                         .environment = environment};
  if (instance.loader != Loader::vanilla) {
    const Profile profile = install_loader(installation, instance, version.record, java);
    version = merge_loader_profile(std::move(version), profile);
  }
  const InstalledFiles files = install_libraries_and_assets(installation, version, instance.id);

  java.arguments = build_command_line(installation.data_dir, request, version, files);
  java.folder = instance_game_dir(installation.data_dir, instance.id);
  java.errors = platform::Stream::inherit;  // The game has its own log, but a failing JVM has none.
  auto game = with_context("could not start Java",
                           [&] { return std::make_unique<platform::Process>(java); });
  game->detach();
  return game;
}

}  // namespace orvel
