/*
 * Describes the two records that server hosting stores as JSON. Each struct carries a `json_form`
 * that ties the member names in the document to its fields, and the store reads and writes whole
 * records through it. A new field therefore needs an entry there as well.
 */
#pragma once

#include <cstdint>
#include <string>

#include "json/form.h"

namespace orvel::servers {

/// A hosted server: `servers/<id>/server.json`.
struct Meta {
  // Loading replaces it with the id that was asked for, so the folder decides and not the
  // document.
  std::string id;
  std::string name;
  std::string software;
  std::string mc_version;
  std::string build;
  // The upper limit of the Java heap; the initial heap is the same but at most 1024.
  uint32_t memory_mb = 2048;
  std::string java_path;  ///< empty: chosen automatically
  std::string extra_args;
  uint32_t java_major = 0;  ///< 0: not known yet
  // The key by which the list of servers is sorted.
  uint64_t created = 0;
  uint64_t last_started = 0;  ///< 0: never

  static constexpr auto json_form = json::record(
      "Meta", json::required("id", &Meta::id), json::required("name", &Meta::name),
      json::required("software", &Meta::software), json::required("mc_version", &Meta::mc_version),
      json::defaulted("build", &Meta::build), json::defaulted("memory_mb", &Meta::memory_mb),
      json::defaulted("java_path", &Meta::java_path),
      json::defaulted("extra_args", &Meta::extra_args),
      json::defaulted("java_major", &Meta::java_major), json::defaulted("created", &Meta::created),
      json::defaulted("last_started", &Meta::last_started));
};

/// A plugin or mod installed from Modrinth: an element of `servers/<id>/content.json`.
struct Content {
  std::string project_id;
  std::string slug;
  std::string title;
  std::string icon_url;
  std::string version_id;
  std::string version_number;
  std::string file;
  bool dependency = false;

  static constexpr auto json_form = json::record(
      "Content", json::required("project_id", &Content::project_id),
      json::defaulted("slug", &Content::slug), json::required("title", &Content::title),
      json::defaulted("icon_url", &Content::icon_url),
      json::required("version_id", &Content::version_id),
      json::defaulted("version_number", &Content::version_number),
      json::required("file", &Content::file), json::defaulted("dependency", &Content::dependency));
};

}  // namespace orvel::servers
