/*
 * Checks the user's themes and stores each as a file named by its id. `validate_theme` is the gate
 * for the rest: writing, listing, importing and exporting all pass through it, so hand-edited
 * files are checked again whenever they are read. It builds a new object from known members
 * instead of editing the given one. Identity, name and colours must be right or it throws, while
 * cosmetic members fall back to a default.
 */
#include "ui_settings/themes.h"

#include <algorithm>

#include "base/sort.h"
#include "base/text.h"
#include "io/files.h"
#include "io/lenient.h"
#include "io/path_names.h"
#include "json/value.h"
#include "ui_settings/color.h"
#include "ui_settings/json_file.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_THEME_BYTES = 65'536;
constexpr std::string_view THEME_FORMAT = "orvel-theme";

fs::path themes_dir(const UiState& ui) { return ui.config_dir / "themes"; }

fs::path theme_path(const UiState& ui, const std::string& id) {
  return themes_dir(ui) / (id + ".json");
}

// The id becomes a file name in `theme_path`, so it is tested before both writing and deleting.
// "Dark" fails because it differs from its lower-case form.
bool is_valid_theme_id(std::string_view id) {
  return id.size() <= 48 && is_ascii_word(id, "-") && id == ascii_lower(id);
}

/// The member's text if it is one of `choices`, else the first of them.
std::string choice(const json::Value& theme, std::string_view key,
                   std::initializer_list<std::string_view> choices) {
  // The first choice doubles as the default, so the order of the list matters and it must not be
  // empty: a `base` of "blue" gives "dark".
  const auto* found = std::ranges::find(choices, json::json_string_field(theme, key));
  return std::string(found == choices.end() ? *choices.begin() : *found);
}

json::Value validate_colors(const json::Value& colors) {
  if (!colors.is_object()) fail("The theme has no colors");
  json::Value valid;
  // Copying just these eight keys drops any others. The first missing or malformed colour ends the
  // check with an error.
  for (const char* key : {"bg", "panel", "card", "line", "text", "dim", "accent", "danger"}) {
    const auto color = json::as_text(json::member(colors, key));
    if (!color) fail("Missing color '{}'", key);
    if (!parse_hex_color(*color))
      fail("'{}' is not a valid color for '{}' (use #rrggbb)", *color, key);
    valid[key] = *color;
  }
  return valid;
}

}  // namespace

json::Value validate_theme(const json::Value& theme) {
  if (!theme.is_object()) fail("A theme must be a JSON object");
  if (json::json_string_field(theme, "format") != THEME_FORMAT)
    fail("This is not a Orvel theme file");
  // A missing or non-numeric version counts as 0 and is refused below.
  const uint64_t version = json::as_unsigned(json::member(theme, "version")).value_or(0);
  if (version != 1) fail("Unsupported theme version {}", version);
  const std::string id = json::json_string_field(theme, "id");
  if (!is_valid_theme_id(id))
    fail("The theme id may only contain a-z, 0-9 and '-' (up to 48 characters)");
  const std::string name = trim(json::json_string_field(theme, "name"));
  if (name.empty() || char_count(name) > 40) fail("The theme name must have 1 to 40 characters");
  json::Value colors = validate_colors(json::member(theme, "colors"));
  const json::Value& radius = json::member(theme, "radius");

  // A numeric radius is brought into the range 0 to 28, so 40 becomes 28 and -3 becomes 0;
  // anything that is not a number gives 12.
  return {{"format", THEME_FORMAT},
          {"version", version},
          {"id", id},
          {"name", name},
          {"base", choice(theme, "base", {"dark", "light"})},
          {"colors", std::move(colors)},
          {"radius", radius.is_number() ? std::clamp(radius.get<double>(), 0.0, 28.0) : 12.0},
          {"density", choice(theme, "density", {"comfortable", "compact", "spacious"})},
          {"font", choice(theme, "font", {"system", "sans", "serif", "mono", "rounded"})}};
}

json::Value write_theme(const UiState& ui, const json::Value& theme) {
  json::Value valid = validate_theme(theme);
  // The file name is taken from the validated copy, so it always belongs to an id that passed the
  // check.
  write_atomic(theme_path(ui, json::json_string_field(valid, "id")), json::to_pretty(valid));
  return valid;
}

std::vector<json::Value> list_themes(const UiState& ui) {
  std::vector<json::Value> themes;
  for (const auto& name : try_list_folder(themes_dir(ui))) {
    const fs::path path = themes_dir(ui) / name;
    if (path.extension() != ".json") continue;
    // Each file has its own `attempt`, so a broken theme drops out without ending the list.
    attempt([&] { themes.push_back(validate_theme(import_json_file(path, MAX_THEME_BYTES))); });
  }
  // Lower-case keys keep capitals from deciding the order: "alpha" comes before "Beta".
  sort_by_key(themes, [](const json::Value& theme) {
    return to_lower(json::json_string_field(theme, "name"));
  });
  return themes;
}

void delete_theme_file(const UiState& ui, const std::string& id) {
  if (!is_valid_theme_id(id)) fail("Invalid theme id");
  // Removing a theme that does not exist is no error; the call just returns false.
  fs::remove(theme_path(ui, id));
}

json::Value read_theme_file(const UiState& ui, const fs::path& path) {
  if (lower_extension(path) != "json") fail("Choose a .json theme file");
  // The theme is stored under the id inside it, whatever the chosen file is called.
  return write_theme(ui, import_json_file(path, MAX_THEME_BYTES));
}

void export_theme(const json::Value& theme, const fs::path& path) {
  export_json_file(path, validate_theme(theme));
}

}  // namespace orvel
