/*
 * Decides which Microsoft client ID is in use and saves the user's own. A lookup tries the
 * settings, then the built-in value, then the environment, and asks for the settings each time
 * instead of keeping a copy here.
 */
#include "accounts/client_id.h"

#include "base/error.h"
#include "base/text.h"
#include "config.h"
#include "instances/settings.h"
#include "platform/system.h"

namespace orvel {
namespace {

// Trimming serves only the test. The ID is returned with its surrounding spaces, so
// set_custom_client_id trims before it calls this.
std::optional<std::string> unless_blank(std::string_view id) {
  return trim(id).empty() ? std::nullopt : std::optional<std::string>(id);
}

std::optional<std::string> builtin_client_id() { return unless_blank(config::CLIENT_ID); }

std::optional<std::string> custom_client_id(const std::filesystem::path& data_dir) {
  return unless_blank(load_settings(data_dir).client_id.value_or(""));
}

}  // namespace

std::optional<std::string> find_client_id(const std::filesystem::path& data_dir) {
  if (auto id = custom_client_id(data_dir)) return id;
  if (auto id = builtin_client_id()) return id;
  // Unlike other variables, this one counts even when it is empty.
  const auto id = platform::raw_environment_variable("ORVEL_CLIENT_ID");
  return id && is_utf8(*id) ? id : std::nullopt;
}

std::string resolve_client_id(const std::filesystem::path& data_dir) {
  if (auto id = find_client_id(data_dir)) return *id;
  fail(
      "This build has no Microsoft client ID. Developers: set CLIENT_ID in core/src/config or "
      "enter one under Settings > General > Advanced.");
}

ClientInfo client_info(const std::filesystem::path& data_dir) {
  // The environment variable appears in neither flag, so both can be false while find_client_id
  // still returns an ID.
  return {builtin_client_id().has_value(), custom_client_id(data_dir).has_value()};
}

void set_custom_client_id(const std::filesystem::path& data_dir, const std::string& text) {
  const auto id = unless_blank(trim(text));
  // Blank text skips this check and is saved as no ID, which lets the built-in one apply again.
  if (id && (id->size() != 36 || !is_dashed_hex(*id)))
    fail("A client ID looks like 00000000-0000-0000-0000-000000000000");
  update_settings(data_dir, [&](Settings& settings) { settings.client_id = id; });
}

}  // namespace orvel
