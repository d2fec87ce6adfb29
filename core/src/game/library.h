#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/arguments.h"
#include "json/form.h"

namespace orvel {

struct Artifact {
  std::string path;  ///< below the libraries folder
  std::string sha1;  ///< empty: no digest to compare with
  uint64_t size = 0;
  std::string url;  ///< empty: made by the loader's installer

  static constexpr auto json_form = json::record(
      "Artifact", json::required("path", &Artifact::path), json::defaulted("sha1", &Artifact::sha1),
      json::defaulted("size", &Artifact::size), json::defaulted("url", &Artifact::url));
};

struct LibraryDownloads {
  std::optional<Artifact> artifact;
  std::optional<std::map<std::string, Artifact>> classifiers;

  static constexpr auto json_form =
      json::record("LibraryDownloads", json::optional("artifact", &LibraryDownloads::artifact),
                   json::optional("classifiers", &LibraryDownloads::classifiers));
};

/// A library in the vendor's shape (`downloads`) or in the Maven shape (`url` and `sha1`).
struct Library {
  std::string name;  ///< group:artifact:version[:classifier][@extension]
  std::optional<LibraryDownloads> downloads;
  std::optional<std::vector<Rule>> rules;
  std::optional<std::map<std::string, std::string>> natives;  ///< system name to classifier
  std::optional<std::string> url;
  std::optional<std::string> sha1;

  static constexpr auto json_form = json::record(
      "Library", json::required("name", &Library::name),
      json::optional("downloads", &Library::downloads), json::optional("rules", &Library::rules),
      json::optional("natives", &Library::natives), json::optional("url", &Library::url),
      json::optional("sha1", &Library::sha1));
};

}  // namespace orvel
