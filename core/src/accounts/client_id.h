#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "json/form.h"

// The ID under which the launcher is registered with Microsoft.
namespace orvel {

/// All that the page learns of the client ID.
struct ClientInfo {
  bool built_in = false;
  bool custom = false;

  static constexpr auto json_form =
      json::record("ClientInfo", json::required("built_in", &ClientInfo::built_in),
                   json::required("custom", &ClientInfo::custom));
};

/// The user's own ID, else the built-in one, else `ORVEL_CLIENT_ID`.
std::optional<std::string> find_client_id(const std::filesystem::path& data_dir);
/// As `find_client_id`, but having none is an error.
std::string resolve_client_id(const std::filesystem::path& data_dir);

ClientInfo client_info(const std::filesystem::path& data_dir);
/// Sets the user's own ID; a blank text removes it.
void set_custom_client_id(const std::filesystem::path& data_dir, const std::string& text);

}  // namespace orvel
