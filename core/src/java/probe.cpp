/*
 * Runs a program and reads the Java version from the first quoted text it prints.
 */
#include "java/probe.h"

#include <algorithm>
#include <system_error>

#include "base/text.h"
#include "platform/process.h"

namespace orvel {

std::optional<uint32_t> probe_java(const std::string& program) {
  try {
    const auto run = platform::run_captured({.program = program, .arguments = {"-version"}},
                                            std::chrono::seconds(15));
    // Java prints its version to the error stream, so that comes first.
    return run ? parse_java_major(run->errors + run->output) : std::nullopt;
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

std::optional<uint32_t> parse_java_major(std::string_view report) {
  auto quoted = split(report, "\"");
  if (quoted.size() < 3) return std::nullopt;
  std::ranges::replace_if(quoted[1], [](char c) { return !is_ascii_digit(c); }, '.');
  const auto numbers = split(quoted[1], ".");
  const auto first = parse_unsigned<uint32_t>(numbers[0]);
  if (first != 1) return first;
  return numbers.size() > 1 ? parse_unsigned<uint32_t>(numbers[1]) : std::nullopt;
}

}  // namespace orvel
