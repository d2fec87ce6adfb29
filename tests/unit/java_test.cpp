/*
 * Checks which major Java version a game version needs and which installed ones will do for it.
 */
#include "java/find.h"
#include "support.h"

namespace orvel {
namespace {

TEST(Java, TheVersionNumberTellsTheMajor) {
  // The step from 17 to 21 lies between 1.20.4 and 1.20.5. A snapshot's name and an empty one fall
  // back to 8.
  const std::pair<const char*, uint32_t> cases[] = {{"1.16.5", 8},  {"1.17", 17}, {"1.20.4", 17},
                                                    {"1.20.5", 21}, {"26.1", 25}, {"24w14a", 8},
                                                    {"1.21", 21},   {"", 8}};
  for (const auto& [version, major] : cases)
    EXPECT_EQ(java_major_for_version(version), major) << version;
}

TEST(Java, OldGamesTakeOnlyTheirOwnAndNewOnesAFewLater) {
  struct Case {
    uint32_t required, bucket, newest;
  };
  // For 16 the bucket is 17, yet only Java 16 itself is acceptable.
  for (const Case c : {Case{8, 8, 8}, {16, 17, 16}, {17, 17, 25}, {18, 21, 25}, {25, 25, 29}}) {
    SCOPED_TRACE(c.required);
    EXPECT_EQ(runtime_bucket(c.required), c.bucket);
    // The range reaches past both ends, below 8 and above 29.
    for (uint32_t major = 7; major < 32; ++major)
      EXPECT_EQ(is_acceptable_java(major, c.required), major >= c.required && major <= c.newest);
  }
}

}  // namespace
}  // namespace orvel
