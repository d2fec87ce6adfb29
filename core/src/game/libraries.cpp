/*
 * Turns a version's library entries into files below the libraries folder. An entry that its rules
 * allow can give a main artifact and a natives jar, either listed in its downloads or derived from
 * its Maven name. resolve_libraries sorts them by use, as class path or natives, and by source, as
 * a download or the work of an installer. The natives jars must be on disk before unpack_natives
 * runs.
 */
#include "game/libraries.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "game/layout.h"
#include "game/rules.h"
#include "io/files.h"
#include "io/relative_path.h"
#include "io/zip.h"
#include "net/addresses.h"

namespace orvel {
namespace {

struct Coordinate {
  std::string group;
  std::string artifact;
  std::string version;
  std::string classifier;
  std::string extension;
};

/// What the text lacks is empty.
Coordinate split_coordinate(const std::string& text) {
  const auto halves = split(text, "@");
  auto names = split(halves[0], ":");
  // Makes the four reads below valid for text of any length: "a:b:1" gets an empty classifier, and
  // names after the fourth are dropped.
  names.resize(4);
  return {names[0], names[1], names[2], names[3], halves.size() > 1 ? halves[1] : "jar"};
}

std::string maven_path(const std::string& name, const std::optional<std::string>& classifier) {
  Coordinate c = split_coordinate(name);
  if (c.group.empty() || c.artifact.empty() || c.version.empty())
    fail("invalid library name: {}", name);
  c.classifier = classifier.value_or(c.classifier);
  // "org.lwjgl:lwjgl:3.3.1:natives-linux" gives
  // org/lwjgl/lwjgl/3.3.1/lwjgl-3.3.1-natives-linux.jar.
  return fmt::format("{0}/{1}/{2}/{1}-{2}{3}{4}.{5}", replace_all(c.group, ".", "/"), c.artifact,
                     c.version, c.classifier.empty() ? "" : "-", c.classifier, c.extension);
}

std::string maven_url(std::string repository, const std::string& path) {
  // Old Forge profiles name their repository by plain http, and give no digests.
  repository = with_tls(std::move(repository));
  while (repository.ends_with('/')) repository.pop_back();
  // Each name is encoded by itself, so that the slashes between them stay.
  for (const std::string& name : split(path, "/")) repository += "/" + percent_encode(name);
  return repository;
}

Artifact maven_artifact(const Library& library, const std::optional<std::string>& classifier) {
  Artifact artifact{.path = maven_path(library.name, classifier)};
  // The entry's digest belongs to its main file, so a natives jar goes without one.
  if (!classifier) artifact.sha1 = library.sha1.value_or("");
  // An entry with no url differs from "" and gets the default repository. One whose url is ""
  // keeps an empty artifact url, which resolve_libraries takes as made by the installer.
  if (library.url != "")
    artifact.url = maven_url(library.url.value_or(address::LIBRARIES), artifact.path);
  return artifact;
}

std::optional<Artifact> main_artifact(const Library& library) {
  if (library.downloads) return library.downloads->artifact;
  // In the Maven shape, a library with natives has no other file.
  return library.natives ? std::nullopt : std::optional(maven_artifact(library, std::nullopt));
}

std::optional<Artifact> natives_artifact(const Library& library) {
  if (!library.natives) return std::nullopt;
  const auto ours = library.natives->find(std::string(SYSTEM_NAME));
  if (ours == library.natives->end()) return std::nullopt;
  // "natives-windows-${arch}" becomes "natives-windows-64".
  const std::string classifier = replace_all(ours->second, "${arch}", "64");
  if (!library.downloads) return maven_artifact(library, classifier);
  const auto& classifiers = library.downloads->classifiers;
  if (!classifiers || !classifiers->contains(classifier)) return std::nullopt;
  return classifiers->at(classifier);
}

}  // namespace

std::string library_maven_path(const std::string& coordinate) {
  return maven_path(coordinate, std::nullopt);
}

std::string library_identity(const std::string& coordinate) {
  const Coordinate c = split_coordinate(coordinate);
  return fmt::format("{}:{}:{}", c.group, c.artifact, c.classifier);
}

LibraryFiles resolve_libraries(const fs::path& data_dir, const std::vector<Library>& libraries) {
  LibraryFiles files;
  std::set<fs::path> known;
  const auto add = [&](const std::optional<Artifact>& artifact, std::vector<fs::path>& use) {
    if (!artifact) return;
    const fs::path file = library_path(data_dir, artifact->path);
    if (std::ranges::count(use, file) == 0) use.push_back(file);
    // A file may be both on the class path and among the natives, but gets one source only. The
    // first entry that names it decides the url and the digest.
    if (!known.insert(file).second) return;
    if (artifact->url.empty()) {
      files.made_by_installer.push_back(file);
    } else {
      const auto sha1 = artifact->sha1.empty() ? std::nullopt : std::optional(artifact->sha1);
      files.downloads.push_back({artifact->url, file, sha1});
    }
  };
  for (const Library& library : libraries) {
    if (library.rules && !rules_allow(*library.rules)) continue;
    add(main_artifact(library), files.class_path);
    add(natives_artifact(library), files.natives);
  }
  return files;
}

void unpack_natives(const std::vector<fs::path>& jars, const fs::path& folder) {
  // Clears what an earlier start unpacked, so that natives of another version do not linger beside
  // the new ones.
  remove_tree_quietly(folder);
  fs::create_directories(folder);
  for (const fs::path& jar : jars) {
    with_context("unpacking " + jar.filename().string(), [&] {
      for (ZipReader archive(jar); archive.next();) {
        const auto entry = safe_relative_path(archive.name());
        if (entry && !archive.is_folder() && entry->names().front() != "META-INF")
          archive.extract(entry->under(folder));
      }
    });
  }
}

}  // namespace orvel
