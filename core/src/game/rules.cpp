/*
 * Reads a rule list from its end, so the first match found is the last one listed.
 */
#include "game/rules.h"

#include <algorithm>
#include <ranges>

namespace orvel {
namespace {

constexpr std::string_view SYSTEM_ARCH = "x86_64";

/// A `version` singles out releases of Windows or macOS, so it never matches.
bool is_this_system(const OsRule& os) {
  return (!os.name || os.name == SYSTEM_NAME) && (!os.arch || os.arch == SYSTEM_ARCH) &&
         !os.version;
}

bool matches(const Rule& rule, const Features& features) {
  if (rule.os && !is_this_system(*rule.os)) return false;
  return !rule.features || std::ranges::all_of(*rule.features, [&](const auto& wanted) {
    // A feature wanted as false matches while it is off.
    return features.contains(wanted.first) == wanted.second;
  });
}

}  // namespace

bool rules_allow(const std::vector<Rule>& rules, const Features& features) {
  // Given an allow for all and then a disallow for "osx", Linux skips the second and the first
  // allows.
  for (const Rule& rule : rules | std::views::reverse) {
    if (matches(rule, features)) return rule.action == RuleAction::allow;
  }
  return rules.empty();
}

}  // namespace orvel
