/*
 * Finds the server program for a software and Minecraft version, downloads it beside the current
 * jar and swaps it in. `install_server_jar` leads: `resolve_server_jar` chooses a lookup by
 * publisher, and each lookup answers with a `ServerJarDownload`, the file to fetch and a label for
 * its build. The record in `meta` is changed last, so a failure before the swap leaves both the
 * old jar and the record as they were.
 */
#include "servers/jar.h"

#include <algorithm>

#include "io/files.h"
#include "io/swap.h"
#include "json/value.h"
#include "net/addresses.h"
#include "servers/java_choice.h"
#include "servers/requests.h"
#include "servers/software.h"
#include "servers/store.h"
#include "servers/versions.h"

namespace orvel::servers {
namespace {

using json::elements;
using json::json_string_field;
using json::member;
using json::Value;

// `build` ends up in the record. It stays empty for Mojang's own server, which is identified by
// the Minecraft version alone.
struct ServerJarDownload {
  RemoteFile file;
  std::string build;
};

// A document without a server entry is noticed by its missing `url`.
ServerJarDownload mojang_jar(ServerState& state, const std::string& version) {
  const Value document = fetch_version_document(state, version);
  const Value& server = member(member(document, "downloads"), "server");
  const auto url = json::as_text(member(server, "url"));
  if (!url) fail("Mojang has no server download for {}", version);
  return {.file = {*url, Algorithm::sha1, json_string_field(server, "sha1")}};
}

std::optional<uint64_t> build_number(const Value& build) {
  return json::as_unsigned(member(build, "id"));
}

// Takes the highest number, whatever the order of the list: of 10 stable, 12 beta and 11 stable it
// picks 11. A build without a number counts as 0, and among equals the later one wins. The result
// points into `builds`, which must outlive it, and is null if no build is stable.
const Value* pick_stable_paper_build(const Value& builds) {
  const Value* best = nullptr;
  for (const Value& build : elements(builds)) {
    if (member(build, "channel") != "STABLE") continue;
    if (best == nullptr || build_number(build).value_or(0) >= build_number(*best).value_or(0))
      best = &build;
  }
  return best;
}

ServerJarDownload paper_jar(ServerState& state, const std::string& project,
                            const std::string& version) {
  const Value builds = fetch_server_json(state, fmt::format("{}/projects/{}/versions/{}/builds",
                                                            address::PAPER_API, project, version));
  // Anything but a list means that the project has nothing for this version; an empty list gets as
  // far as the message about stable builds.
  if (!builds.is_array()) fail("{} has no builds for {}", project, version);
  const Value* build = pick_stable_paper_build(builds);
  if (build == nullptr) {
    fail("There is no stable {} build for Minecraft {} yet. Pick another version.", project,
         version);
  }
  const Value& server = member(member(*build, "downloads"), "server:default");
  const auto url = json::as_text(member(server, "url"));
  if (!url) fail("{} has no download for {}", project, version);
  const auto number = build_number(*build);
  return {{*url, Algorithm::sha256, json_string_field(member(server, "checksums"), "sha256")},
          number ? std::to_string(*number) : ""};
}

// Takes two requests: the version's document names the latest build, and that build's document
// holds the checksum. If no build is named, the second request is skipped and the empty checksum
// leads to the failure below.
ServerJarDownload purpur_jar(ServerState& state, const std::string& version) {
  const std::string version_url = address::PURPUR_API + '/' + version;
  const std::string latest =
      json_string_field(member(fetch_server_json(state, version_url), "builds"), "latest");
  const std::string build_url = version_url + '/' + percent_encode(latest);
  // A build that states no checksum cannot be told from a forged one.
  const std::string md5 =
      latest.empty() ? "" : json_string_field(fetch_server_json(state, build_url), "md5");
  if (md5.empty()) fail("Purpur has no build for Minecraft {}", version);
  return {{build_url + "/download", Algorithm::md5, md5}, latest};
}

// Takes the first entry marked as stable, or the very first if none is. `what` only serves the
// error message.
std::string newest_stable_fabric(const Value& list, std::string_view what) {
  const auto& entries = elements(list);
  if (entries.empty()) fail("Could not find a Fabric {} version", what);
  const auto stable = std::ranges::find_if(
      entries, [](const Value& entry) { return member(entry, "stable") == true; });
  const auto version =
      json::as_text(member(stable == entries.end() ? entries.front() : *stable, "version"));
  if (!version) fail("Could not find a Fabric {} version", what);
  return *version;
}

// Fabric's server jar is put together from three versions, so the address ends like
// "1.20.1/0.15.0/1.0.0/server/jar" for game, loader and installer. Only the loader is kept as the
// build.
ServerJarDownload fabric_jar(ServerState& state, const std::string& version) {
  const Value loaders = fetch_server_json(state, address::FABRIC_META + "/versions/loader");
  const Value installers = fetch_server_json(state, address::FABRIC_META + "/versions/installer");
  const std::string loader = newest_stable_fabric(loaders, "loader");
  const std::string installer = newest_stable_fabric(installers, "installer");
  return {{.url = fmt::format("{}/versions/loader/{}/{}/{}/server/jar", address::FABRIC_META,
                              version, percent_encode(loader), percent_encode(installer))},
          loader};
}

ServerJarDownload resolve_server_jar(ServerState& state, const Software& software,
                                     const std::string& version) {
  // There is no default case, so a compiler can warn about a publisher that is not handled. Mojang
  // leaves the switch for the return below it.
  switch (software.publisher) {
    case Publisher::paper: return paper_jar(state, software.id, version);
    case Publisher::purpur: return purpur_jar(state, version);
    case Publisher::fabric: return fabric_jar(state, version);
    case Publisher::mojang: break;
  }
  return mojang_jar(state, version);
}

}  // namespace

void install_server_jar(ServerState& state, Meta& meta) {
  const Software& software = software_by_id(meta.software);
  const ServerJarDownload download = resolve_server_jar(state, software, meta.mc_version);
  const fs::path jar = server_jar_path(state.root, meta.id);
  // In the same folder as the jar, so that swapping and renaming stay within one file system.
  const fs::path fresh = jar.parent_path() / "server.new";
  download_server_file(state, meta.id, download.file, fresh,
                       software.label + ' ' + meta.mc_version);
  // Asked before the swap, so that nothing slow lies between the new jar and its record.
  const uint32_t java_major = required_java_major(state, meta.mc_version);

  swap_in(fresh, jar);
  // The swap has left the previous jar under the name `server.new`. A first installation has none,
  // so the rename may fail without harm; if an old jar cannot be kept, it is removed.
  if (!attempt([&] { fs::rename(fresh, jar.parent_path() / "server.jar.bak"); }))
    remove_quietly(fresh);
  // Set only now, so that the record does not name a build that is not in place.
  meta.build = download.build;
  meta.java_major = java_major;
}

}  // namespace orvel::servers
