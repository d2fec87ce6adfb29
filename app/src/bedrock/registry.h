#pragma once

#include <string>
#include <vector>

#include "json/form.h"
#include "platform/file.h"

// The ids and names of the Bedrock profiles: `bedrock.json` in the folder of the page's files.
namespace orvel {

constexpr size_t MAX_BEDROCK_NAME_CHARS = 40;

struct BedrockInstance {
  std::string id;  ///< only ASCII letters and digits, since it names a folder
  std::string name;

  static constexpr auto json_form =
      json::object("BedrockInstance", json::required("id", &BedrockInstance::id),
                   json::required("name", &BedrockInstance::name));
};

/// Gives the name as it is stored, or fails.
std::string check_bedrock_name(const std::string& name);

std::string new_bedrock_id();

/// Never fails: a damaged file reads as empty, and a damaged entry is left out.
std::vector<BedrockInstance> load_bedrock_list(const fs::path& config_dir);

/// A damaged file is set aside first, for it is all that names the profiles' folders.
void save_bedrock_list(const fs::path& config_dir, const std::vector<BedrockInstance>& list);

/// The first entry with this id, or fails.
BedrockInstance& find_bedrock_instance(std::vector<BedrockInstance>& list, const std::string& id);

/// Fails unless the id is listed or stands for the game's own data.
void check_bedrock_instance_exists(const fs::path& config_dir, const std::string& id);

}  // namespace orvel
