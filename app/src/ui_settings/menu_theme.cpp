/*
 * Builds a resource pack in the chosen colours and lists it in the game's options. The settings
 * decide whether the theme is on and give the colours; the pack is drawn first, and the options
 * are saved last, so they do not name a pack whose drawing failed. A marker file in the pack
 * records the colours it was drawn in and spares the drawing on later starts.
 */
#include "ui_settings/menu_theme.h"

#include "base/text.h"
#include "io/files.h"
#include "json/value.h"
#include "ui_settings/game_options.h"

namespace orvel {
namespace {

using json::member;

constexpr MenuColors DEFAULT_COLORS{.background = {13, 11, 20}, .accent = {139, 92, 246}};
// The part after "file/" must equal the folder name under resourcepacks that apply_menu_theme
// builds.
constexpr const char* PACK_ENTRY = "file/OrvelMenu";
// The width and height must match the picture from draw_button. The border of 3 pixels keeps the
// outline and the shaded rows out of the part that is scaled.
constexpr std::string_view NINE_SLICE =
    R"({"gui":{"scaling":{"border":3,"height":20,"type":"nine_slice","width":200}}})";

bool is_theme_on(const json::Value& settings, const std::string& id) {
  const auto own = json::json_string_field(member(member(settings, "instances"), id), "menuTheme");
  // The instance's own choice wins. Any other text, or none, falls through to the general setting,
  // which is on by default.
  if (own == "on" || own == "off") return own == "on";
  return json::as_bool(member(member(settings, "inGame"), "menuTheme")).value_or(true);
}

/// The game's white text is unreadable on a light background.
bool is_dark(Color color) {
  const float luma = 0.587F * static_cast<float>(color.green) +
                     0.299F * static_cast<float>(color.red) +
                     0.114F * static_cast<float>(color.blue);
  // The luma must stay below about 89 of 255. The default background comes to 12.6, or 0.05.
  return luma / 255 < 0.35F;
}

MenuColors read_colors(const json::Value& settings) {
  const json::Value& colors = member(member(settings, "inGame"), "colors");
  const auto background = parse_hex_color(json::json_string_field(colors, "bg"));
  const auto accent = parse_hex_color(json::json_string_field(colors, "accent"));
  return {
      .background = background && is_dark(*background) ? *background : DEFAULT_COLORS.background,
      .accent = accent.value_or(DEFAULT_COLORS.accent)};
}

/// Releases before 1.20.2 know no range of pack formats, and drop the pack unless it is listed as
/// incompatible too.
bool is_legacy_release(const std::string& mc_version) {
  auto pieces = split(mc_version, ".");
  // "1.20" has two pieces, and the empty third one that is added here counts as patch 0.
  pieces.resize(3);
  const auto minor = parse_unsigned<uint32_t>(pieces[1]);
  if (pieces[0] != "1" || !minor) return false;
  // Only the leading digits count: "1.20.2-rc1" gives patch 2 and is not legacy, while "1.20.1"
  // is.
  const std::string digits = pieces[2].substr(0, pieces[2].find_first_not_of("0123456789"));
  return *minor < 20 || (*minor == 20 && parse_unsigned<uint32_t>(digits).value_or(0) < 2);
}

// The text is compared whole, so a change to the drawing code needs a new prefix here, or packs
// already drawn in the same colours stay as they are.
std::string marker_text(const MenuColors& colors) {
  const auto text = [](Color c) { return fmt::format("Rgb({}, {}, {})", c.red, c.green, c.blue); };
  return fmt::format("v2 {} {}", text(colors.background), text(colors.accent));
}

// The range 15 to 1000 is written twice, as min_format with max_format and as supported_formats,
// so a change must reach both.
std::string pack_description() {
  return json::to_pretty(json::Value{{"pack",
                                      {{"description", "Orvel menu theme (made by the launcher)"},
                                       {"max_format", 1000},
                                       {"min_format", 15},
                                       {"pack_format", 34},
                                       {"supported_formats", {15, 1000}}}}});
}

void write_textures(const fs::path& gui, const MenuColors& colors) {
  const auto write_png = [&](const std::string& name, const Image& image) {
    write_atomic(gui / (name + ".png"), encode_png(image));
  };
  const auto write_button = [&](const std::string& name, ButtonState state) {
    write_png("sprites/widget/" + name, draw_button(state, colors));
    write_atomic(gui / "sprites/widget" / (name + ".png.mcmeta"), NINE_SLICE);
  };
  for (uint32_t face = 0; face < PANORAMA_FACES; ++face)
    write_png(fmt::format("title/background/panorama_{}", face), draw_panorama_face(face, colors));
  write_png("title/minecraft", draw_word_mark(colors));
  write_png("title/edition", draw_edition_strip(colors));
  write_button("button", ButtonState::normal);
  write_button("button_highlighted", ButtonState::highlighted);
  write_button("button_disabled", ButtonState::disabled);
  write_png("menu_background", draw_menu_background(colors));
  write_png("header_separator", draw_separator(colors));
  write_png("footer_separator", draw_separator(colors));
}

}  // namespace

void build_menu_theme_pack(const fs::path& folder, const MenuColors& colors) {
  const fs::path marker = folder / ".orvel-theme";
  const fs::path description = folder / "pack.mcmeta";
  std::string drawn_for;
  // A marker that is missing or cannot be read leaves the text empty, which matches no colours, so
  // the pack is drawn.
  attempt([&] { drawn_for = read_file(marker); });
  if (drawn_for == marker_text(colors) && platform::is_file(description)) return;

  // The marker vouches for the whole pack, so it is absent while the pack is half drawn.
  fs::remove(marker);
  write_atomic(description, pack_description());
  write_textures(folder / "assets/minecraft/textures/gui", colors);
  write_atomic(marker, marker_text(colors));
}

void apply_menu_theme(const fs::path& game_dir, const json::Value& settings, const std::string& id,
                      const std::string& mc_version) {
  const bool on = is_theme_on(settings, id);
  // Loading comes first, so an options file that cannot be read fails before anything is drawn.
  GameOptions options(game_dir);
  // Switching off leaves the pack's folder in place and only takes it off the list, so switching
  // on again in the same colours draws nothing.
  if (on) build_menu_theme_pack(game_dir / "resourcepacks/OrvelMenu", read_colors(settings));
  if (!options.set_listed("resourcePacks", PACK_ENTRY, on, GameOptions::Place::after_vanilla))
    return;
  // The entry is also taken out here when the instance has moved to a newer release. Should this
  // line hold no list, the change above is still saved.
  options.set_listed("incompatibleResourcePacks", PACK_ENTRY, on && is_legacy_release(mc_version),
                     GameOptions::Place::last);
  options.save();
}

}  // namespace orvel
