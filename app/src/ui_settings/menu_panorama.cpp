/*
 * Computes the six cube faces of a night landscape. Faces 0 to 3 are the sides, with a sky
 * gradient, a glow and hills; the top and bottom are single colours. Stars are added last, on each
 * face but the bottom one. Random numbers come from a seed made of the face number, so the same
 * face and colours give the same picture.
 */
#include <array>
#include <cmath>

#include "ui_settings/menu_textures.h"
#include "ui_settings/painting.h"

namespace orvel {
namespace {

constexpr uint32_t SIDE = 512;
constexpr uint32_t TOP_FACE = 4;
constexpr uint32_t BOTTOM_FACE = 5;
constexpr uint32_t STAR_MARGIN = 4;
constexpr uint32_t STAR_SPAN = SIDE - 2 * STAR_MARGIN;
// The lowest star row is 316 + 4 = 320, or 321 for a large star. The hills start no higher than
// depth 0.777, near row 397, so no star lands on them.
constexpr uint32_t STAR_ROWS_ABOVE_GLOW = 317;

Color zenith_color(const MenuColors& colors) { return darken(colors.background, 0.45F); }
Color ground_color(const MenuColors& colors) { return darken(colors.background, 0.6F); }

/// From 0 at the top row to 1 at the bottom row.
float depth_of(uint32_t y) { return static_cast<float>(y) / (SIDE - 1); }

Color sky_color(float depth, const MenuColors& colors) {
  const Color horizon = mix(colors.background, colors.accent, 0.38F);
  const Color base = mix(zenith_color(colors), horizon, std::pow(depth, 1.6F));
  // The glow is a bell curve around depth 0.78 that adds 28% accent at its middle. At depth 0 it
  // is practically nothing, so the sides meet the plain top face in the zenith colour.
  const float from_glow = (depth - 0.78F) / 0.12F;
  return mix(base, colors.accent, 0.28F * std::exp(-(from_glow * from_glow)));
}

/// The depth of the hills' outline. The four sides make one turn, so it runs on across their edges.
float ridge_depth(uint32_t face, uint32_t x) {
  // The angle runs through one full turn over the 2048 columns of the four sides. The factors 3, 7
  // and 17 must stay whole numbers, or the outline would jump where face 3 meets face 0.
  const float angle = static_cast<float>(SIDE * face + x) * (1.0F / (4 * SIDE)) * 6.2831855F;
  return 1 - (0.045F * std::sin(3 * angle) + 0.13F + 0.03F * std::sin(7 * angle + 1.3F) +
              0.018F * std::sin(17 * angle + 0.4F));
}

Image draw_landscape(uint32_t face, const MenuColors& colors) {
  // The sky depends only on the row and the ridge only on the column, so each is computed 512
  // times instead of once per pixel.
  std::array<Color, SIDE> sky;
  std::array<float, SIDE> ridge{};
  for (uint32_t i = 0; i < SIDE; ++i) {
    sky[i] = sky_color(depth_of(i), colors);
    ridge[i] = ridge_depth(face, i);
  }
  const Color ground = ground_color(colors);
  return paint(SIDE, SIDE, Alpha::without, [&](uint32_t x, uint32_t y) {
    const float below_ridge = depth_of(y) - ridge[x];
    return below_ridge > 0 ? mix(ground, colors.accent, below_ridge * 0.1F + 0.05F) : sky[y];
  });
}

Image draw_flat(Color color) {
  return paint(SIDE, SIDE, Alpha::without, [&](uint32_t, uint32_t) { return color; });
}

void add_stars(Image& image, uint32_t face, Color accent) {
  Dice dice(977 * face + 24301);
  for (int star = 0; star < 90; ++star) {
    // The order of the rolls is part of the picture: moving or adding one changes the stars that
    // follow. The margin keeps x within 4 to 507, so a star two pixels wide still fits.
    const uint32_t x = dice.roll(STAR_SPAN) + STAR_MARGIN;
    const uint32_t y = dice.roll(face == TOP_FACE ? STAR_SPAN : STAR_ROWS_ABOVE_GLOW) + STAR_MARGIN;
    const float brightness = static_cast<float>(dice.roll(136) + 120) / 255;
    const Color color = mix(BLACK, dice.roll(6) == 0 ? accent : WHITE, brightness);
    const uint32_t size = dice.roll(12) == 0 ? 2 : 1;
    for (uint32_t i = 0; i < size * size; ++i)
      brighten_pixel(image, x + i % size, y + i / size, color);
  }
}

}  // namespace

Image draw_panorama_face(uint32_t face, const MenuColors& colors) {
  if (face == BOTTOM_FACE) return draw_flat(ground_color(colors));
  Image image = face == TOP_FACE ? draw_flat(zenith_color(colors)) : draw_landscape(face, colors);
  add_stars(image, face, colors.accent);
  return image;
}

}  // namespace orvel
