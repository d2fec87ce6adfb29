#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"

namespace orvel::platform {

/// An environment variable that is set, be it to the empty text.
std::optional<std::string> raw_environment_variable(const char* name);

/// An environment variable that is set and not empty.
std::optional<std::string> environment_variable(const char* name);

// These fail with "could not find the home directory".
fs::path home_dir();
/// Where programs keep the user's data.
fs::path user_data_dir();
/// Where programs keep the user's configuration.
fs::path user_config_dir();

/// Where the system's packages install Java, one folder for each.
fs::path system_java_dir();

uint64_t total_memory_bytes();

/// What each running process calls its program: a name or a path. It never fails.
std::vector<std::string> running_programs();

/// Hands an address to the user's browser, without waiting.
void open_address(const std::string& url);
/// Opens a folder in the file manager, or a file in its program, without waiting.
void open_path(const fs::path& path);

}  // namespace orvel::platform
