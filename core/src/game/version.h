/*
 * Describes the JSON documents that tell what a game version or a mod loader needs in order to
 * start, and the index of game assets. Each type pairs its fields with a `json_form`, which ties a
 * member to its key in the document. Renaming a member therefore leaves the format alone, while
 * changing a key string changes what is read. The asset index reference in a `VersionJson` points
 * to the document that `AssetIndex` describes, and a `LoaderProfile` supplies what differs for a
 * loader.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/arguments.h"
#include "game/library.h"
#include "json/form.h"

namespace orvel {

struct AssetIndexRef {
  std::string id;
  std::string sha1;
  uint64_t size = 0;
  std::string url;

  // Stands below the fields because its initialiser can name only members declared above it.
  static constexpr auto json_form = json::record(
      "AssetIndexRef", json::required("id", &AssetIndexRef::id),
      json::required("sha1", &AssetIndexRef::sha1), json::required("size", &AssetIndexRef::size),
      json::required("url", &AssetIndexRef::url));
};

struct FileDownload {
  std::string sha1;
  uint64_t size = 0;
  std::string url;

  static constexpr auto json_form = json::record(
      "FileDownload", json::required("sha1", &FileDownload::sha1),
      json::required("size", &FileDownload::size), json::required("url", &FileDownload::url));
};

// The documents list further downloads, such as the server's, which have no field here.
struct Downloads {
  FileDownload client;

  static constexpr auto json_form =
      json::record("Downloads", json::required("client", &Downloads::client));
};

struct JavaVersion {
  std::string component;
  uint32_t major_version = 0;

  static constexpr auto json_form =
      json::record("JavaVersion", json::required("component", &JavaVersion::component),
                   json::required("majorVersion", &JavaVersion::major_version));
};

/// The vendor's document for one game version: `versions/<id>/<id>.json`.
struct VersionJson {
  std::string id;
  std::string type;
  std::string main_class;
  AssetIndexRef asset_index;
  std::string assets;
  Downloads downloads;
  std::vector<Library> libraries;
  // Documents carry this or the older string below, so a reader has to be ready for either to be
  // empty.
  std::optional<Arguments> arguments;
  std::optional<std::string> minecraft_arguments;  ///< the older form of `arguments`
  std::optional<JavaVersion> java_version;
  std::optional<std::string> inherits_from;  ///< the version whose client jar is used

  static constexpr auto json_form =
      json::record("VersionJson", json::required("id", &VersionJson::id),
                   json::required("type", &VersionJson::type),
                   json::required("mainClass", &VersionJson::main_class),
                   json::required("assetIndex", &VersionJson::asset_index),
                   json::required("assets", &VersionJson::assets),
                   json::required("downloads", &VersionJson::downloads),
                   json::required("libraries", &VersionJson::libraries),
                   json::optional("arguments", &VersionJson::arguments),
                   json::optional("minecraftArguments", &VersionJson::minecraft_arguments),
                   json::optional("javaVersion", &VersionJson::java_version),
                   json::optional("inheritsFrom", &VersionJson::inherits_from));
};

/// A mod loader's version document, which is laid over the game's.
struct LoaderProfile {
  std::string id;
  std::optional<std::string> type;
  std::string main_class;
  std::optional<Arguments> arguments;
  std::optional<std::string> minecraft_arguments;
  // A plain list rather than an optional one, so a reader can loop over it without first asking
  // whether it is there.
  std::vector<Library> libraries;

  // Asset index, downloads and Java version have no place here, so they have to come from the
  // game's own document.
  static constexpr auto json_form =
      json::record("LoaderProfile", json::required("id", &LoaderProfile::id),
                   json::optional("type", &LoaderProfile::type),
                   json::required("mainClass", &LoaderProfile::main_class),
                   json::optional("arguments", &LoaderProfile::arguments),
                   json::optional("minecraftArguments", &LoaderProfile::minecraft_arguments),
                   json::defaulted("libraries", &LoaderProfile::libraries));
};

struct AssetObject {
  std::string hash;

  static constexpr auto json_form =
      json::record("AssetObject", json::required("hash", &AssetObject::hash));
};

// Keyed by asset name. Two names can carry the same hash, so there may be more entries than
// distinct files.
struct AssetIndex {
  std::map<std::string, AssetObject> objects;

  static constexpr auto json_form =
      json::record("AssetIndex", json::required("objects", &AssetIndex::objects));
};

}  // namespace orvel
