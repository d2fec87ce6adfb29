/*
 * Checks version ordering and which texts are refused as versions.
 */
#include "updater/semantic_version.h"

#include <gtest/gtest.h>

namespace orvel {
namespace {

SemanticVersion version(std::string_view text) { return SemanticVersion::parse(text).value(); }

TEST(SemanticVersion, OrdersByNumbersAndThenByPrerelease) {
  // Numeric prerelease parts sort below words and compare as numbers, so 2 comes before 11. A
  // prerelease precedes its release, and the second hyphen in "rc-1" belongs to the part.
  const std::vector<std::string_view> ascending{"1.0.1-2",        "1.0.1-alpha", "1.0.1-alpha.2",
                                                "1.0.1-alpha.11", "1.0.1-rc-1",  "1.0.1",
                                                "1.0.10",         "1.2.0",       "10.0.0"};
  for (size_t i = 1; i < ascending.size(); ++i)
    EXPECT_TRUE(version(ascending[i - 1]) < version(ascending[i])) << ascending[i];
  // The leading "v" and the build suffix do not count.
  EXPECT_TRUE(version("v1.0.1+build-7") == version("1.0.1"));
  for (const char* text : {"", "1.0", "1.0.0.0", "1.0.x", "1.0.0-"})
    EXPECT_FALSE(SemanticVersion::parse(text)) << text;
}

}  // namespace
}  // namespace orvel
