/*
 * Checks how launch options are read from settings JSON and then written into a game's
 * `options.txt`. The reading tests pass hand-made values through `options_of` and expect bad input
 * to be dropped, clamped or replaced by a default. The writing tests run `apply_window_options` on
 * a real file in a temporary folder and compare the text it leaves.
 */
#include "ui_settings/launch_options.h"

#include "json/value.h"
#include "support.h"
#include "ui_settings/game_options.h"

namespace orvel {
namespace {

using json::Value;

InstanceLaunchOptions options_of(const Value& launch) {
  return read_launch_options({{"instances", {{"a", {{"launch", launch}}}}}}, "a");
}

TEST(LaunchOptions, OnlySoundVariablesAmongTheFirst64AreTaken) {
  const platform::Environment sound{
      {"_A1", " x "}, {"_A1", ""}, {std::string(64, 'k'), std::string(4000, 'v')}};
  platform::Environment given{{"1A", ""},
                              {"A-B", ""},
                              {"A=B", ""},
                              {"Ä", ""},
                              {" ", ""},
                              {std::string(65, 'k'), ""},
                              {"A", std::string(4001, 'v')},
                              {"A", std::string("a\0b", 3)}};
  given.insert(given.end(), sound.begin(), sound.end());
  // After 8 bad and 3 sound entries, the resize adds 53 empty pairs, whose blank keys are dropped
  // as well. `LATE` is then the 65th entry and is ignored although its key is valid.
  given.resize(64);
  given.emplace_back("LATE", "");
  Value list;
  // The extra space shows that keys are trimmed, while the value " x " has to keep its spaces.
  for (const auto& [key, value] : given) list.push_back({{"key", " " + key}, {"value", value}});
  EXPECT_EQ(options_of({{"env", list}}).env, sound);
}

TEST(LaunchOptions, WhatBreaksALimitReadsAsTheDefault) {
  const auto options = options_of({{"overrideWindow", "true"},
                                   {"width", 99999U},
                                   {"height", 1080.0},
                                   {"pre", std::string(2001, 'x')},
                                   {"post", " ls \n"}});
  EXPECT_FALSE(options.override_window);
  // Too large a width is clamped, whereas a height stored as a floating-point number reads as 0.
  EXPECT_EQ(options.width, 16384U);
  EXPECT_EQ(options.height, 0U);
  EXPECT_EQ(options.pre, "");
  EXPECT_EQ(options.post, "ls");
  EXPECT_EQ(launch_behavior({{"behavior", {{"onLaunch", "Hide"}}}}), LaunchBehavior::keep);
}

TEST(LaunchOptions, WindowOptionsChangeOnlyTheirOwnLines) {
  const TempDir game;
  const auto edited = [&](const InstanceLaunchOptions& options) {
    const auto file =
        game.write("options.txt", "a:\xE9\r\nfullscreenX:1\nfullscreen:\nfullscreen:2");
    apply_window_options(game.path(), options);
    return read_file(file);
  };
  // The first line whose key is exactly `fullscreen` is rewritten. The longer key, the repeated
  // key and the byte that is not UTF-8 stay, and line ends become "\n".
  const std::string windowed = "a:\xE9\nfullscreenX:1\nfullscreen:false\nfullscreen:2\n";
  EXPECT_EQ(edited({.override_window = true, .width = 1280, .height = 199}), windowed);
  // A height of 199 suppresses both size lines, even with a valid width; 200 lets both through.
  EXPECT_EQ(edited({.override_window = true, .width = 1280, .height = 200}),
            windowed + "overrideWidth:1280\noverrideHeight:200\n");
  // Without `override_window` the fullscreen wish is not applied, so the empty value stays.
  EXPECT_THAT(edited({.fullscreen = true}), testing::HasSubstr("\nfullscreen:\n"));
}

TEST(LaunchOptions, ALinkedOptionsFileStaysShared) {
  const TempDir game;
  const auto shared = game.write("shared.txt", "a:1\n");
  game.shell("ln -s shared.txt options.txt");
  apply_window_options(game.path(), {.override_window = true, .fullscreen = true});
  // The write has to go through the link: putting a plain file in its place would leave
  // `shared.txt` at "a:1".
  EXPECT_EQ(read_file(shared), "a:1\nfullscreen:true\n");
}

}  // namespace
}  // namespace orvel
