#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

// Which Java a game version needs, and where the machine has one.
namespace orvel {

/// A guess from the version number alone, for when no version document tells.
uint32_t java_major_for_version(std::string_view mc_version);

/// The Java that is downloaded and kept for a required major version.
uint32_t runtime_bucket(uint32_t required);

/// Whether a Java that nobody chose is safe to use: old games break on any other than their own.
bool is_acceptable_java(uint32_t major, uint32_t required);

/// `bin/java` in the folder, or in one at most `depth` levels below it.
std::optional<fs::path> find_java_exe(const fs::path& folder, unsigned depth);

/// The programs that may be a Java, in the order of preference.
std::vector<std::string> find_java_candidates();

}  // namespace orvel
