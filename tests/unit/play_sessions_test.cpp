/*
 * Checks how play sessions are appended to `stats.json` in a temporary config folder, including
 * damaged files and parallel writers.
 */
#include "ui_settings/play_sessions.h"

#include "base/parallel.h"
#include "json/value.h"
#include "support.h"

namespace orvel {
namespace {

using testing::ElementsAre;

struct PlaySessions : testing::Test {
  TempDir folder;
  UiState ui{.config_dir = folder.path()};
};

TEST_F(PlaySessions, ADamagedFileIsSetAsideAndAnOddOrUnreadableOneLeftAlone) {
  // A session of zero seconds creates no file.
  record_play_session(ui, "a", 7, 0);
  EXPECT_THAT(folder.files(), ElementsAre());

  const auto file = folder.write("stats.json", R"({"sessions": 1})");
  record_play_session(ui, "a", 7, 5);
  EXPECT_EQ(read_file(file), R"({"sessions": 1})");
  EXPECT_EQ(json::to_compact(get_sessions(ui)), "[]");

  // Text that does not parse is moved aside and a new file begun, whereas valid JSON of the wrong
  // shape stayed untouched above.
  folder.write("stats.json", R"({"sessions": [)");
  record_play_session(ui, "a", 7, 5);
  EXPECT_EQ(read_file(file), R"({"sessions":[{"id":"a","secs":5,"start":7}],"version":1})");
  EXPECT_THAT(folder.files(), ElementsAre("stats.json", testing::HasSubstr("json.corrupt-")));

  // A link to itself cannot be opened, which is no proof of damage, so it must not be replaced.
  folder.shell("rm stats.json && ln -s stats.json stats.json");
  record_play_session(ui, "a", 7, 5);
  EXPECT_TRUE(fs::is_symlink(file));
}

TEST_F(PlaySessions, SimultaneousEndsAllCountAndTheOldestGo) {
  json::Value stored;
  for (int i = 0; i < 19'998; ++i) stored["sessions"].push_back(i);
  folder.write("stats.json", json::to_compact(stored));
  run_parallel(8, 8, [&](size_t) { record_play_session(ui, "a", 7, 5); });

  const json::Value sessions = get_sessions(ui);
  EXPECT_EQ(sessions.size(), 20'000U);
  // 19,998 + 8 is 20,006, so entries 0 to 5 go; a lost update would leave a lower number in front.
  EXPECT_EQ(sessions.front(), 6);
}

}  // namespace
}  // namespace orvel
