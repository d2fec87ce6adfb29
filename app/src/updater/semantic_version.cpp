/*
 * Reads version text into a value whose defaulted comparison gives the release order. The
 * decoration is stripped first, then exactly three unsigned numbers are required, and the first
 * part that does not fit ends the parse without a result.
 */
#include "updater/semantic_version.h"

#include "base/text.h"

namespace orvel {

std::optional<SemanticVersion> SemanticVersion::parse(std::string_view text) {
  if (text.starts_with('v')) text.remove_prefix(1);
  // The build part goes before the search for a dash, because it may contain one itself:
  // "1.2.3+a-b" has no pre-release.
  text = text.substr(0, text.find('+'));
  const size_t dash = text.find('-');

  SemanticVersion version;
  const auto numbers = split(text.substr(0, dash), ".");
  if (numbers.size() != version.numbers_.size()) return std::nullopt;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const auto number = parse_unsigned<uint64_t>(numbers[i]);
    if (!number) return std::nullopt;
    version.numbers_[i] = *number;
  }
  if (dash == std::string_view::npos) return version;

  version.is_final_ = false;
  for (const auto& word : split(text.substr(dash + 1), ".")) {
    if (!is_ascii_word(word, "-")) return std::nullopt;
    const auto number = parse_unsigned<uint64_t>(word);
    // Numbers and words use different alternatives, so 1.0.0-2 sorts below 1.0.0-10, and both sort
    // below 1.0.0-beta.
    number ? version.prerelease_.emplace_back(*number) : version.prerelease_.emplace_back(word);
  }
  return version;
}

}  // namespace orvel
