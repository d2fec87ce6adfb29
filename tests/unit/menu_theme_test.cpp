/*
 * Checks the menu theme from settings to files: whether the pack is switched on, how `options.txt`
 * lists it, which colours it gets and when it is rebuilt. `apply_menu_theme` drives the first
 * three through the fixture's `edited`, while the rebuild and word mark tests call the drawing
 * code directly. Tests that compare colours read them back from the pack's marker file.
 */
#include "ui_settings/menu_theme.h"

#include "base/text.h"
#include "json/value.h"
#include "support.h"

namespace orvel {
namespace {

using json::Value;

constexpr MenuColors COLORS{.background = {13, 11, 20}, .accent = {139, 92, 246}};
constexpr MenuColors OTHER_COLORS{.background = {0, 0, 0}, .accent = {255, 0, 0}};

struct MenuTheme : testing::Test {
  TempDir game;
  fs::path pack = game / "resourcepacks/OrvelMenu";
  fs::path gui = pack / "assets/minecraft/textures/gui";

  /// In both texts, "@" stands for the pack's entry.
  std::string edited(const std::string& before, const Value& settings, const std::string& version) {
    const std::string entry = R"("file/OrvelMenu")";
    const auto file = game.write("options.txt", replace_all(before, "@", entry));
    apply_menu_theme(game.path(), settings, "a", version);
    return replace_all(read_file(file), entry, "@");
  }
};

TEST_F(MenuTheme, ThePackIsListedAsTheVersionNeedsIt) {
  // A new entry goes right behind a leading "vanilla", otherwise to the front. 1.20.1-rc1 also
  // needs it among the incompatible packs, and 1.20.2 has it removed from there. A list that
  // already fits, or holds something other than strings, keeps its bytes, even "\r\n"; an
  // unreadable incompatible list is kept too.
  const std::array<const char*, 3> cases[] = {
      {"1.21", "", "resourcePacks:[\"vanilla\",@]\n"},
      {"1.20-pre1", "resourcePacks:[]", "resourcePacks:[@]\n"},
      {"24w14a", "resourcePacks:[\"x\", \"vanilla\"]", "resourcePacks:[@,\"x\",\"vanilla\"]\n"},
      {"1.20.1-rc1", "a:\xE9\r\nresourcePacks:[\"vanilla\",\"x\"]",
       "a:\xE9\nresourcePacks:[\"vanilla\",@,\"x\"]\nincompatibleResourcePacks:[@]\n"},
      {"1.20.2", "resourcePacks:[@]\nincompatibleResourcePacks:[@,\"x\"]",
       "resourcePacks:[@]\nincompatibleResourcePacks:[\"x\"]\n"},
      {"26.1", "resourcePacks: [@]\r\n", "resourcePacks: [@]\r\n"},
      {"1.8.9", "resourcePacks:[1]\r\n", "resourcePacks:[1]\r\n"},
      {"1.8.9", "incompatibleResourcePacks:?",
       "incompatibleResourcePacks:?\nresourcePacks:[\"vanilla\",@]\n"}};
  // Empty settings count as switched on.
  for (const auto& [version, before, after] : cases) EXPECT_EQ(edited(before, {}, version), after);
}

TEST_F(MenuTheme, TheInstanceOverridesTheGlobalSwitch) {
  const auto settings = [](bool global, const char* own) {
    return Value{{"inGame", {{"menuTheme", global}}}, {"instances", {{"a", {{"menuTheme", own}}}}}};
  };
  // "ON" in capitals is no valid override, so the global false decides and neither pack nor
  // options file is created.
  apply_menu_theme(game.path(), settings(false, "ON"), "a", "1.8.9");
  EXPECT_TRUE(game.files().empty());
  // Switching off removes each copy of the entry, not just the first.
  EXPECT_EQ(edited("resourcePacks:[@,\"x\",@]", settings(true, "off"), "1.8.9"),
            "resourcePacks:[\"x\"]\n");
  EXPECT_EQ(edited("resourcePacks:[]", settings(false, "on"), "1.21"), "resourcePacks:[@]\n");
}

TEST_F(MenuTheme, ALightBackgroundAndABadColourGiveWayToTheDefaults) {
  const auto marker = [&](const char* background, const char* accent) {
    edited("", {{"inGame", {{"colors", {{"bg", background}, {"accent", accent}}}}}}, "1.21");
    return read_file(pack / ".orvel-theme");
  };
  // Short colours double each digit: "#333" is 0x33 three times, which is 51.
  EXPECT_EQ(marker("#333", "#fff"), "v2 Rgb(51, 51, 51) Rgb(255, 255, 255)");
  // "#5a5a5a" is well formed but, at 90 per channel, too light for a background. The accent fails
  // for lack of its "#".
  EXPECT_EQ(marker("#5a5a5a", "fff"), "v2 Rgb(13, 11, 20) Rgb(139, 92, 246)");
}

TEST_F(MenuTheme, OnlyAWholePackInTheSameColoursIsKept) {
  build_menu_theme_pack(pack, COLORS);
  const std::string title = read_file(gui / "title/minecraft.png");
  fs::remove(gui / "footer_separator.png");
  build_menu_theme_pack(pack, COLORS);
  // This succeeds because the second build, with unchanged colours, did not write the removed
  // image back. The folder now blocks that image's path.
  ASSERT_TRUE(fs::create_directory(gui / "footer_separator.png"));

  // The build in other colours fails partway. The pack must then no longer pass as finished in the
  // old colours, or the last build would skip the repair.
  EXPECT_ANY_THROW(build_menu_theme_pack(pack, OTHER_COLORS));
  fs::remove(gui / "footer_separator.png");
  build_menu_theme_pack(pack, COLORS);
  EXPECT_TRUE(read_file(gui / "title/minecraft.png") == title);
}

TEST(MenuTextures, TheNameFitsItsImage) {
  const Image image = draw_word_mark(COLORS);
  std::vector<uint32_t> used_columns;
  for (uint32_t i = 0; i < image.width * image.height; ++i) {
    // Pixels are rows of four bytes with alpha last, so `i % width` is the column of any pixel
    // that is not fully transparent.
    if (image.pixels[size_t{i} * 4 + 3] != 0) used_columns.push_back(i % image.width);
  }
  // The boxes span 12 to 244; the pen adds 5 on each side and the shadow 3 on the right.
  EXPECT_EQ(std::ranges::min(used_columns), 7U);
  // 244 is one past the last box column: 243 + 5 + 3 = 251.
  EXPECT_EQ(std::ranges::max(used_columns), 251U);
}

}  // namespace
}  // namespace orvel
