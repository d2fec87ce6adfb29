#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/arguments.h"

namespace orvel {

/// This system's name in version documents.
constexpr std::string_view SYSTEM_NAME = "linux";

/// The names of the features that are on.
using Features = std::set<std::string>;

/// No rules allow; otherwise the last rule that matches decides, and none matching forbids.
bool rules_allow(const std::vector<Rule>& rules, const Features& features = {});

}  // namespace orvel
