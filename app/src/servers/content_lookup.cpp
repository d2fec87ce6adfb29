/*
 * Asks Modrinth which projects and versions suit a server and cuts the answers down to what the
 * launcher needs. The server's `Meta` supplies the filters: its software gives the loaders, and
 * `mc_version` the game version unless the caller lifts that limit. `find_content_version` serves
 * both installation and the update check, so the two agree on which version is on offer when
 * called with the same `any_version`.
 */
#include "servers/content_lookup.h"

#include <algorithm>

#include "base/text.h"
#include "net/addresses.h"
#include "servers/requests.h"
#include "servers/software.h"
#include "servers/store.h"

namespace orvel::servers {
namespace {

using json::elements;
using json::json_string_field;
using json::member;
using json::Value;
using Texts = std::vector<std::string>;

constexpr uint32_t PAGE_SIZE = 20;
constexpr uint32_t MAX_OFFSET = 9900;

Texts category_facets(const Texts& loaders) {
  Texts facets;
  for (const std::string& loader : loaders) facets.push_back("categories:" + loader);
  return facets;
}

// Modrinth joins the entries within a group by "or" and the groups by "and". For the loader
// `fabric` and version 1.20.1 a mod must match `project_type:mod`, `categories:fabric`,
// `versions:1.20.1` and one of the `server_side` values.
std::vector<Texts> search_facets(const Software& software, const Meta& meta, bool any_version) {
  const bool takes_mods = software.kind == "mods";
  std::vector<Texts> groups{
      takes_mods ? Texts{"project_type:mod"} : Texts{"project_type:plugin", "project_type:mod"},
      category_facets(software.loaders)};
  if (!any_version) groups.push_back({"versions:" + meta.mc_version});
  if (takes_mods) {
    // Leaves out the mods marked as unsupported on servers, but keeps those of which it is not
    // known.
    groups.push_back({"server_side:required", "server_side:optional", "server_side:unknown"});
  }
  return groups;
}

uint64_t count_field(const Value& value, std::string_view key) {
  return json::as_unsigned(member(value, key)).value_or(0);
}

// An icon that is missing or not a string becomes null, while the text fields go through
// `json_string_field`.
Value server_hits_to_json(const Value& hits) {
  Value rows = Value::array();
  for (const Value& hit : elements(hits)) {
    const Value& icon = member(hit, "icon_url");
    Value row{{"downloads", count_field(hit, "downloads")},
              {"icon_url", icon.is_string() ? icon : Value()}};
    for (const char* key : {"project_id", "slug", "title", "description", "author"})
      row[key] = json_string_field(hit, key);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Relies on the list being ordered newest first. Of beta 3, release 2 and release 1 it takes
// release 2; with no release at all it takes the first entry.
std::optional<FoundVersion> first_release_version(const Value& list, bool exact) {
  const auto& versions = elements(list);
  if (versions.empty()) return std::nullopt;
  const auto release = std::ranges::find_if(
      versions, [](const Value& version) { return member(version, "version_type") == "release"; });
  return FoundVersion{release == versions.end() ? versions.front() : *release, exact};
}

}  // namespace

Value search_server_content(ServerState& state, const std::string& id, const std::string& query,
                            uint32_t offset, std::optional<bool> any_version) {
  const Meta meta = load_server_meta(state.root, id);
  const Software* software = server_content_loaders(meta.software);
  if (software == nullptr) {
    fail("Vanilla servers cannot use plugins or mods. Create a Paper or Fabric server instead.");
  }
  const std::string words = trim(query);
  const auto facets = search_facets(*software, meta, any_version.value_or(false));
  // Without search words there is nothing to be relevant to, so the most downloaded come first. An
  // offset beyond the limit is lowered to it: 12000 asks for the page at 9900.
  const Value answer = fetch_server_json(
      state,
      fmt::format("{}/search?query={}&facets={}&limit={}&offset={}&index={}", address::MODRINTH_API,
                  percent_encode(words), percent_encode(json::to_compact(facets)), PAGE_SIZE,
                  std::min(offset, MAX_OFFSET), words.empty() ? "downloads" : "relevance"));
  return {{"hits", server_hits_to_json(member(answer, "hits"))},
          {"total_hits", count_field(answer, "total_hits")}};
}

std::optional<FoundVersion> find_content_version(ServerState& state, const Meta& meta,
                                                 const std::string& project_id, bool any_version) {
  const std::string for_loaders =
      project_url(project_id) +
      "/version?loaders=" + percent_encode(json::to_compact(software_by_id(meta.software).loaders));
  const std::string for_game =
      for_loaders + "&game_versions=" + percent_encode(json::to_compact(Texts{meta.mc_version}));
  // The server's own Minecraft version wins whatever the type: a beta for it is preferred to a
  // release for another one. The second request is made only if this list is empty and
  // `any_version` permits it.
  auto found = first_release_version(fetch_server_json(state, for_game), true);
  if (found || !any_version) return found;
  return first_release_version(fetch_server_json(state, for_loaders), false);
}

Value check_server_content_updates(ServerState& state, const std::string& id) {
  const Meta meta = load_server_meta(state.root, id);
  Value rows = Value::array();
  if (server_content_loaders(meta.software) == nullptr) return rows;

  const std::vector<Content> installed = read_server_content(state.root, id);
  Texts failures;
  for (const Content& entry : installed) {
    try {
      const auto found = find_content_version(state, meta, entry.project_id, true);
      // Ids are compared for being different, not for being newer, so someone who installed a
      // newer beta is offered the latest release.
      if (!found || json_string_field(found->version, "id") == entry.version_id) continue;
      rows.push_back({{"project_id", entry.project_id},
                      {"title", entry.title},
                      {"version_number", json_string_field(found->version, "version_number")}});
    } catch (const Error& error) {
      failures.push_back(error.text());
    }
  }
  // With three entries, two failures still give the result of the third, while three throw the
  // first error. The test for emptiness matters for an empty record, where 0 equals 0 and there is
  // no first failure.
  if (!failures.empty() && failures.size() == installed.size()) throw Error(failures.front());
  return rows;
}

std::string project_url(const std::string& project_id) {
  return address::MODRINTH_API + "/project/" + percent_encode(project_id);
}

}  // namespace orvel::servers
