#include <algorithm>

#include "base/text.h"
#include "game/layout.h"
#include "game/libraries.h"
#include "game/loader_versions.h"
#include "game/loaders.h"
#include "game/noted_digest.h"
#include "io/files.h"
#include "io/lenient.h"
#include "io/zip.h"
#include "json/value.h"
#include "net/addresses.h"

namespace orvel {
namespace {

constexpr uint64_t DOCUMENT_LIMIT = uint64_t{16} * 1024 * 1024;
constexpr ptrdiff_t QUOTED_LINES = 10;

fs::path installers_file(const fs::path& data_dir, const LoaderBuild& build, const char* ending) {
  return data_dir / "installers" /
         fmt::format("{}-{}-{}{}", json::text_of(build.loader), build.mc_version, build.version,
                     ending);
}

std::string installer_url(const HttpClient& http, const LoaderBuild& build) {
  const auto in = [](const std::string& folder, const char* artifact, const std::string& version) {
    return fmt::format("{0}/{2}/{1}-{2}-installer.jar", folder, artifact, percent_encode(version));
  };
  if (build.loader == Loader::forge) {
    return in(address::FORGE_MAVEN, "forge",
              forge_maven_version(http, build.mc_version, build.version));
  }
  // NeoForge's first builds still had the name and the numbering of Forge.
  if (build.mc_version == "1.20.1") {
    return in(address::NEOFORGE_MAVEN + "/forge", "forge",
              build.version.starts_with("1.20.1-") ? build.version : "1.20.1-" + build.version);
  }
  return in(address::NEOFORGE_MAVEN + "/neoforge", "neoforge", build.version);
}

fs::path download_installer(const Installation& installation, const LoaderBuild& build) {
  const std::string url = installer_url(installation.http, build);
  const auto words = split_white_space(installation.http.get(url + ".sha1").bytes());
  fs::path jar = installers_file(installation.data_dir, build, "-installer.jar");
  download_file(installation.http, {url, jar, words.empty() ? "" : words.front()});
  return jar;
}

/// Null when the jar has no such document.
json::Value document_in(const fs::path& jar, std::string_view name) {
  for (ZipReader archive(jar); archive.next();) {
    if (archive.name() == name)
      return json::parse_record_json<json::Value>(archive.read(DOCUMENT_LIMIT));
  }
  return {};
}

/// Does the work of an old installer, which cannot run unattended. Gives the profile's id.
std::string unpack_old_installer(const fs::path& data_dir, const fs::path& jar,
                                 const json::Value& plan) {
  const json::Value& install = json::member(plan, "install");
  const std::string coordinate = json::json_string_field(install, "path");
  ZipReader archive(jar);
  archive.find(json::json_string_field(install, "filePath"));
  archive.extract(library_path(data_dir, library_maven_path(coordinate)));

  json::Value profile = json::member(plan, "versionInfo");
  std::string id = json::from_value<LoaderProfile>(profile).id;
  if (const auto libraries = profile.find("libraries"); libraries != profile.end()) {
    // The repository that the profile names has no such file: mark it as made by the installer.
    for (json::Value& library : *libraries) {
      if (json::json_string_field(library, "name") == coordinate) library["url"] = "";
    }
  }
  write_atomic(version_json_path(data_dir, id), json::to_pretty(profile));
  return id;
}

/// The installers refuse a folder that lacks the vendor launcher's list of profiles.
void ensure_launcher_profiles(const fs::path& data_dir) {
  const fs::path file = data_dir / "launcher_profiles.json";
  if (!try_read_json(file).is_object()) write_atomic(file, R"({"profiles":{}})");
}

std::string last_lines(const std::string& output) {
  auto lines = split(lossy_utf8(output), "\r\n");
  std::erase(lines, "");
  return join({lines.end() - std::min(QUOTED_LINES, std::ssize(lines)), lines.end()}, "\n");
}

/// Gives the profile's id.
std::string run_installer(const Installation& installation, Loader loader, const fs::path& jar,
                          platform::Command java) {
  const fs::path& data_dir = installation.data_dir;
  std::string id = json::json_string_field(document_in(jar, "version.json"), "id");
  if (id.empty()) fail("The {} installer names no version", display_name(loader));
  // An installer can exit with 0 and have done nothing; what an earlier run left must not hide
  // that.
  const fs::path profile = version_json_path(data_dir, id);
  fs::remove(profile);
  ensure_launcher_profiles(data_dir);

  installation.progress(0, 0);
  java.arguments = {"-jar", jar, "--installClient", data_dir};
  java.folder = jar.parent_path();  // It writes its log there.
  const auto run = platform::run_captured(std::move(java)).value_or(platform::Captured{});
  if (!run.status.succeeded() || !platform::is_file(profile)) {
    fail("The {} installer failed:\n{}", display_name(loader),
         last_lines(run.output + "\n" + run.errors));
  }
  return id;
}

/// The profile that the receipt names, if it and the files that came with it are still sound.
std::optional<Profile> installed_profile(const fs::path& data_dir, const fs::path& receipt) {
  const auto id = read_file_if_exists(receipt);
  auto profile = id ? read_stored_profile(data_dir, *id) : std::nullopt;
  if (!profile) return std::nullopt;
  const auto made = resolve_libraries(data_dir, profile->record.libraries).made_by_installer;
  std::ranges::for_each(made, discard_if_damaged);
  return std::ranges::all_of(made, platform::is_file) ? std::move(profile) : std::nullopt;
}

}  // namespace

Profile install_forge(const Installation& installation, const LoaderBuild& build,
                      const VersionJson& game, const JavaFinder& find_java) {
  const fs::path& data_dir = installation.data_dir;
  // An installer writes the profile long before it has finished, so that alone proves nothing.
  const fs::path receipt = installers_file(data_dir, build, ".installed");
  if (auto profile = installed_profile(data_dir, receipt)) return std::move(*profile);
  fs::remove(receipt);

  const fs::path jar = download_installer(installation, build);
  // The installer patches the client jar, and would take a damaged one as it is.
  download_file(installation.http, client_download(data_dir, game));
  const json::Value plan = document_in(jar, "install_profile.json");
  const std::string id = json::member(plan, "versionInfo").is_object()
                             ? unpack_old_installer(data_dir, jar, plan)
                             : run_installer(installation, build.loader, jar, find_java());
  Profile profile = parse_profile(read_file(version_json_path(data_dir, id)));
  write_atomic(receipt, id);
  return profile;
}

}  // namespace orvel
