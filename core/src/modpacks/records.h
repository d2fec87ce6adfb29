#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/form.h"

namespace orvel::modpacks {

struct PackHashes {
  std::string sha1;

  static constexpr auto json_form =
      json::record("PackHashes", json::required("sha1", &PackHashes::sha1));
};

struct PackEnv {
  std::string client;

  static constexpr auto json_form =
      json::record("PackEnv", json::defaulted("client", &PackEnv::client));
};

struct PackFile {
  std::string path;  ///< as the pack gives it: not yet checked
  PackHashes hashes;
  std::optional<PackEnv> env;
  std::vector<std::string> downloads;

  static constexpr auto json_form = json::record(
      "PackFile", json::required("path", &PackFile::path),
      json::required("hashes", &PackFile::hashes), json::defaulted("env", &PackFile::env),
      json::required("downloads", &PackFile::downloads));
};

/// `modrinth.index.json`, as far as it is read.
struct Index {
  std::string name;
  std::vector<PackFile> files;
  std::map<std::string, std::string> dependencies;

  static constexpr auto json_form = json::record(
      "Index", json::required("name", &Index::name), json::required("files", &Index::files),
      json::required("dependencies", &Index::dependencies));
};

/// A newer version of the pack that an instance was made from.
struct ModpackUpdate {
  std::string title;
  std::string current;
  std::string latest;

  static constexpr auto json_form =
      json::record("ModpackUpdate", json::required("title", &ModpackUpdate::title),
                   json::required("current", &ModpackUpdate::current),
                   json::required("latest", &ModpackUpdate::latest));
};

struct ExportSummary {
  uint64_t linked = 0;    ///< files listed with an address
  uint64_t included = 0;  ///< files that the pack carries

  static constexpr auto json_form =
      json::record("ExportSummary", json::required("linked", &ExportSummary::linked),
                   json::required("included", &ExportSummary::included));
};

}  // namespace orvel::modpacks
