#include "instances/paths.h"

#include "base/error.h"
#include "base/text.h"
#include "config.h"
#include "platform/system.h"

namespace orvel {

fs::path default_data_dir() { return platform::user_data_dir() / config::PRODUCT_NAME; }

void check_instance_id(const std::string& id) {
  if (!is_ascii_word(id, "-")) fail("invalid instance id: {}", id);
}

fs::path instances_dir(const fs::path& data_dir) { return data_dir / "instances"; }

fs::path instance_dir(const fs::path& data_dir, const std::string& id) {
  check_instance_id(id);
  return instances_dir(data_dir) / id;
}

fs::path instance_game_dir(const fs::path& data_dir, const std::string& id) {
  return instance_dir(data_dir, id) / "game";
}

}  // namespace orvel
