#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

/// Runs a program with "-version" for at most 15 seconds and gives the Java major version that it
/// reports, or nothing when it is no working Java.
std::optional<uint32_t> probe_java(const std::string& program);

/// The major version in such a report: "1.8.0_392" in quotes gives 8, "17.0.2" gives 17.
std::optional<uint32_t> parse_java_major(std::string_view report);

}  // namespace orvel
