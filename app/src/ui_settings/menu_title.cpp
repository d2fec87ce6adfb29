/*
 * Draws the launcher's name as thick pen strokes, and the glowing line that goes with it. The
 * letters are turned into line segments once, and then each pixel measures its distance to them to
 * tell whether it is ink. The same test on neighbouring pixels gives the lit upper edge, the dark
 * lower edge and the shadow.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "ui_settings/menu_textures.h"
#include "ui_settings/painting.h"

namespace orvel {
namespace {

constexpr uint32_t WIDTH = 256;
constexpr uint32_t HEIGHT = 64;
constexpr float BOX_WIDTH = 32;
constexpr float BOX_HEIGHT = 34;
constexpr float BOX_TOP = 4;
constexpr float BOX_GAP = 18;
constexpr float PEN_RADIUS = 5;
constexpr uint32_t SHADOW_OFFSET = 3;

/// O, R, V, E and L as pen paths through the points of a box, which are numbered like the keys of a
/// telephone. A space lifts the pen.
constexpr auto LETTERS =
    std::to_array<std::string_view>({"13971", "71364 59", "183", "3179 45", "179"});

struct Point {
  float x;
  float y;
};

struct Stroke {
  Point from;
  Point to;
};

Point box_point(float box_left, char key) {
  // Key 6 is 5 steps after 1, which is row 1 and column 2: the right end of the middle row, 32 to
  // the right of the box's left side and at height 21.
  const auto [row, column] = std::div(key - '1', 3);
  return {box_left + static_cast<float>(column) * BOX_WIDTH / 2,
          BOX_TOP + static_cast<float>(row) * BOX_HEIGHT / 2};
}

std::vector<Stroke> name_strokes() {
  std::vector<Stroke> strokes;
  // Five boxes and four gaps take 5 * 50 - 18 = 232, so the first box starts at (256 - 232) / 2 =
  // 12. The room at the sides also has to hold the pen's radius and the shadow.
  float left = (WIDTH - (LETTERS.size() * (BOX_WIDTH + BOX_GAP) - BOX_GAP)) / 2;
  for (const std::string_view letter : LETTERS) {
    for (const std::string& path : split(letter, " ")) {
      // Each pair of neighbouring keys is one stroke: "71364 59" gives 7-1, 1-3, 3-6 and 6-4, then
      // 5-9 on its own.
      for (size_t i = 1; i < path.size(); ++i)
        strokes.push_back({box_point(left, path[i - 1]), box_point(left, path[i])});
    }
    left += BOX_WIDTH + BOX_GAP;
  }
  return strokes;
}

float distance(Point point, const Stroke& stroke) {
  const Point along{stroke.to.x - stroke.from.x, stroke.to.y - stroke.from.y};
  const Point offset{point.x - stroke.from.x, point.y - stroke.from.y};
  // Clamping to the ends of the stroke gives it round tips. The two ends must differ, or this
  // divides by zero, so a path must not name the same key twice in a row.
  const float share = std::clamp(
      (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y), 0.0F,
      1.0F);
  return std::hypot(offset.x - share * along.x, offset.y - share * along.y);
}

}  // namespace

Image draw_word_mark(const MenuColors& colors) {
  const std::vector<Stroke> strokes = name_strokes();
  // A coordinate that has wrapped around below zero is outside too.
  const auto is_ink = [&](uint32_t x, uint32_t y) {
    const Point centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
    return x < WIDTH && y < HEIGHT &&
           std::ranges::any_of(
               strokes,
               [&](const Stroke& stroke) { return distance(centre, stroke) <= PEN_RADIUS; });
  };
  return paint(WIDTH, HEIGHT, Alpha::with, [&](uint32_t x, uint32_t y) -> std::optional<Color> {
    if (is_ink(x, y)) {
      // The upper edge is tested first, so a pixel with no ink above or below it is drawn light.
      if (!is_ink(x, y - 1)) return lighten(colors.accent, 0.4F);
      return is_ink(x, y + 1) ? colors.accent : darken(colors.accent, 0.35F);
    }
    // A pixel is in shadow when there is ink 3 pixels to the left and above.
    if (is_ink(x - SHADOW_OFFSET, y - SHADOW_OFFSET)) return darken(colors.background, 0.7F);
    return std::nullopt;
  });
}

Image draw_edition_strip(const MenuColors& colors) {
  return paint(128, 16, Alpha::with, [&](uint32_t x, uint32_t y) -> std::optional<Color> {
    if (x < 12 || x > 115 || y < 7 || y > 8) return std::nullopt;
    // This runs from -1 at x = 12 through 0 at x = 64, so the glow rises from nothing to full and
    // fades again.
    const float from_middle = (static_cast<float>(x) - 64) / 52;
    const float glow = 1 - from_middle * from_middle;
    return y == 7 ? mix(colors.background, lighten(colors.accent, 0.5F), glow)
                  : mix(colors.background, colors.accent, 0.6F * glow);
  });
}

}  // namespace orvel
