/*
 * Turns the publishers' version lists into plain version texts. list_server_versions picks the
 * address and the matching reader by the software's publisher, and the readers only pick fields
 * out of JSON that has been fetched already. Paper and Purpur lists are filtered and sorted here,
 * while Fabric and Mojang lists keep the order in which they arrive. fetch_version_document
 * searches the Mojang manifest for one id and follows the address given there.
 */
#include "servers/versions.h"

#include <algorithm>

#include "base/text.h"
#include "json/value.h"
#include "net/addresses.h"
#include "servers/requests.h"
#include "servers/software.h"

namespace orvel::servers {
namespace {

using json::elements;
using json::json_string_field;
using json::member;
using json::Value;
using Versions = std::vector<std::string>;

// "1.20.4" becomes 1, 20, 4. A piece that does not parse still takes a place, as 0, so the numbers
// after it keep their positions.
std::vector<uint64_t> version_numbers(std::string_view version) {
  std::vector<uint64_t> numbers;
  for (const std::string& piece : split(version, "."))
    numbers.push_back(parse_unsigned<uint64_t>(piece).value_or(0));
  return numbers;
}

Versions releases_newest_first(const std::vector<Value>& listed) {
  Versions versions;
  for (const Value& entry : listed) {
    const std::string version = json::as_text(entry).value_or("");
    if (is_release_version(version)) versions.push_back(version);
  }
  // Compares numbers, not text, so 1.10 comes before 1.9. A stable sort leaves versions that
  // compare equal, such as 1.8 and 1.08, in their listed order.
  std::ranges::stable_sort(versions, [](const std::string& a, const std::string& b) {
    return std::is_gt(compare_versions(a, b));
  });
  return versions;
}

Versions paper_versions(const Value& project) {
  const Value& groups = member(project, "versions");
  if (!groups.is_object()) return {};
  // Each group holds a list of its own, so the lists are joined first and then sorted as one.
  std::vector<Value> listed;
  for (const Value& group : groups) std::ranges::copy(elements(group), std::back_inserter(listed));
  return releases_newest_first(listed);
}

Versions fabric_versions(const Value& list) {
  Versions versions;
  for (const Value& entry : elements(list)) {
    const std::string version = json_string_field(entry, "version");
    if (member(entry, "stable") == true && is_release_version(version)) versions.push_back(version);
  }
  return versions;
}

Versions mojang_versions(const Value& manifest) {
  Versions versions;
  for (const Value& entry : elements(member(manifest, "versions"))) {
    if (member(entry, "type") == "release") versions.push_back(json_string_field(entry, "id"));
  }
  return versions;
}

}  // namespace

bool is_release_version(std::string_view version) {
  return std::ranges::all_of(split(version, "."), [](const std::string& piece) {
    return !piece.empty() && std::ranges::all_of(piece, is_ascii_digit);
  });
}

std::strong_ordering compare_versions(std::string_view a, std::string_view b) {
  // Vectors compare from the front, and one that ends early is the lesser: 1.20 comes before
  // 1.20.1, and also before 1.20.0.
  return version_numbers(a) <=> version_numbers(b);
}

Versions list_server_versions(ServerState& state, const std::string& software_id) {
  const auto fetch = [&](const std::string& url) { return fetch_server_json(state, url); };
  switch (software_by_id(software_id).publisher) {
    case Publisher::paper:
      return paper_versions(fetch(address::PAPER_API + "/projects/" + software_id));
    case Publisher::purpur:
      return releases_newest_first(elements(member(fetch(address::PURPUR_API), "versions")));
    case Publisher::fabric: return fabric_versions(fetch(address::FABRIC_META + "/versions/game"));
    case Publisher::mojang: break;
  }
  return mojang_versions(fetch(address::VERSION_MANIFEST));
}

Value fetch_version_document(ServerState& state, const std::string& version) {
  const Value manifest = fetch_server_json(state, address::VERSION_MANIFEST);
  // The entry's type is not looked at, so the id of a snapshot is found as well.
  for (const Value& entry : elements(member(manifest, "versions"))) {
    if (member(entry, "id") == version)
      return fetch_server_json(state, json_string_field(entry, "url"));
  }
  fail("Minecraft {} does not exist", version);
}

}  // namespace orvel::servers
