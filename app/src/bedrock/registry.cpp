/*
 * Keeps the list of Bedrock profiles in a JSON file and checks the ids and names that enter it.
 * Loading is lenient and skips what it cannot use, while lookups by id and the check of a new name
 * fail with a message for the user. Callers load the list, change the copy and save it whole, so
 * they must keep others from saving in between.
 */
#include "bedrock/registry.h"

#include <algorithm>

#include "base/clock_id.h"
#include "base/text.h"
#include "bedrock/paths.h"
#include "io/files.h"
#include "io/lenient.h"
#include "json/value.h"

namespace orvel {
namespace {

constexpr std::string_view REGISTRY_FILE = "bedrock.json";
constexpr size_t MAX_ID_LENGTH = 40;

struct Registry {
  std::vector<BedrockInstance> instances;

  static constexpr auto json_form =
      json::object("Registry", json::required("instances", &Registry::instances));
};

// An id becomes a folder name below `profiles`. "default" is reserved, since the folder of that
// name holds the game's own data while it is parked.
bool is_valid_id(const std::string& id) {
  return is_ascii_word(id, "") && id.size() <= MAX_ID_LENGTH && id != DEFAULT_PROFILE;
}

// A missing file is not damaged. One that exists but has no `instances` array is, whether or not
// it parses.
bool is_damaged(const fs::path& file) {
  return platform::try_file_status(file) &&
         !json::member(try_read_json(file), "instances").is_array();
}

}  // namespace

std::string check_bedrock_name(const std::string& name) {
  std::string trimmed = trim(name);
  if (trimmed.empty()) fail("Give the instance a name");
  // Measured after trimming, so 40 characters with spaces around them still pass.
  if (char_count(trimmed) > MAX_BEDROCK_NAME_CHARS)
    fail("The name is too long (40 characters at most)");
  return trimmed;
}

std::string new_bedrock_id() { return new_clock_id('b'); }

std::vector<BedrockInstance> load_bedrock_list(const fs::path& config_dir) {
  const json::Value document = try_read_json(config_dir / REGISTRY_FILE);
  std::vector<BedrockInstance> list;
  for (const json::Value& entry : json::elements(json::member(document, "instances"))) {
    const std::string id = json::json_string_field(entry, "id");
    const auto name = json::as_text(json::member(entry, "name"));
    // An entry needs both a valid id and a text name; otherwise it is skipped and the rest still
    // load.
    if (is_valid_id(id) && name) list.push_back({id, *name});
  }
  return list;
}

void save_bedrock_list(const fs::path& config_dir, const std::vector<BedrockInstance>& list) {
  const fs::path file = config_dir / REGISTRY_FILE;
  if (is_damaged(file)) set_aside(file);
  write_atomic(file, json::to_pretty(Registry{list}));
}

// The reference points into `list`, so it lasts only until an element is added or removed.
BedrockInstance& find_bedrock_instance(std::vector<BedrockInstance>& list, const std::string& id) {
  const auto found = std::ranges::find(list, id, &BedrockInstance::id);
  if (found == list.end()) fail("This instance does not exist");
  return *found;
}

void check_bedrock_instance_exists(const fs::path& config_dir, const std::string& id) {
  if (id == DEFAULT_PROFILE) return;
  auto list = load_bedrock_list(config_dir);
  find_bedrock_instance(list, id);
}

}  // namespace orvel
