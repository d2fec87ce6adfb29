/*
 * Maps game versions to Java versions by fixed thresholds and looks for Java programs: in
 * JAVA_HOME, by the bare name, then in the system's Java folder.
 */
#include "java/find.h"

#include <algorithm>

#include "base/text.h"
#include "io/lenient.h"
#include "platform/system.h"

namespace orvel {
namespace {

const fs::path JAVA_PROGRAM = "bin/java";

}  // namespace

uint32_t java_major_for_version(std::string_view mc_version) {
  auto pieces = split(mc_version, ".");
  // Missing pieces become empty and count as 0, so "1.21" is read as 1.21.0 and gives 21; "1.20.4"
  // gives 17, "1.20.5" gives 21.
  pieces.resize(3);
  const auto number = [&](size_t at) { return parse_unsigned<uint32_t>(pieces[at]).value_or(0); };
  if (number(0) > 25) return 25;
  if (number(1) > 20 || (number(1) == 20 && number(2) >= 5)) return 21;
  return number(1) <= 16 ? 8 : 17;
}

// Rounds up to a kept version: 16 gives 17, 18 gives 21, and above 21 the number stays, as 25
// does.
uint32_t runtime_bucket(uint32_t required) {
  if (required <= 8) return 8;
  if (required <= 17) return 17;
  return std::max(required, 21U);
}

bool is_acceptable_java(uint32_t major, uint32_t required) {
  if (required < 17) return major == required;
  // Needing 17 or 21 accepts up to 25, needing 25 up to 29. The 64-bit sum cannot wrap for a huge
  // `required`.
  return major >= required && major <= uint64_t{std::max(required, 21U)} + 4;
}

std::optional<fs::path> find_java_exe(const fs::path& folder, unsigned depth) {
  if (platform::is_file(folder / JAVA_PROGRAM)) return folder / JAVA_PROGRAM;
  if (depth == 0) return std::nullopt;
  for (const fs::path& inner : list_dir_sorted(folder)) {
    if (auto program = find_java_exe(inner, depth - 1)) return program;
  }
  return std::nullopt;
}

std::vector<std::string> find_java_candidates() {
  std::vector<std::string> candidates;
  if (const auto home = platform::environment_variable("JAVA_HOME"))
    candidates.push_back(*home / JAVA_PROGRAM);
  candidates.push_back(JAVA_PROGRAM.filename());
  for (const fs::path& installation : list_dir_sorted(platform::system_java_dir())) {
    const auto program = find_java_exe(installation, 2);
    if (program && std::ranges::count(candidates, program->string()) == 0)
      candidates.push_back(*program);
  }
  return candidates;
}

}  // namespace orvel
