#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvel {

/// A version as semver.org orders them.
class SemanticVersion {
 public:
  /// "1.2.3", perhaps with a leading "v", a "-pre.release" and a "+build", which is dropped.
  static std::optional<SemanticVersion> parse(std::string_view text);

  auto operator<=>(const SemanticVersion&) const = default;

 private:
  // The order of the members, and of the alternatives, is that of the versions.
  std::array<uint64_t, 3> numbers_{};
  bool is_final_ = true;
  std::vector<std::variant<uint64_t, std::string>> prerelease_;
};

}  // namespace orvel
