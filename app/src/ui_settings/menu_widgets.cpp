/*
 * Draws the buttons, the menu background and the separators pixel by pixel with paint. A button's
 * state changes only its fill and border, which are blends of one dark base and the accent; the
 * shape is shared.
 */
#include "ui_settings/menu_textures.h"
#include "ui_settings/painting.h"

namespace orvel {
namespace {

// The button's size is repeated in the scaling text of the menu theme's pack, and the two must
// change together.
constexpr uint32_t BUTTON_WIDTH = 200;
constexpr uint32_t BUTTON_HEIGHT = 20;
constexpr Color BUTTON_BASE{16, 14, 24};

struct ButtonColors {
  Color fill;
  Color border;
};

ButtonColors button_colors(ButtonState state, Color accent) {
  const auto tint = [&](float share) { return mix(BUTTON_BASE, accent, share); };
  if (state == ButtonState::highlighted) return {tint(0.55F), lighten(accent, 0.35F)};
  if (state == ButtonState::disabled) return {tint(0.06F), tint(0.18F)};
  return {tint(0.2F), tint(0.6F)};
}

}  // namespace

Image draw_button(ButtonState state, const MenuColors& colors) {
  const ButtonColors button = button_colors(state, colors.accent);
  const auto brush = [&](uint32_t x, uint32_t y) -> std::optional<Color> {
    const bool outer_column = x == 0 || x == BUTTON_WIDTH - 1;
    const bool outer_row = y == 0 || y == BUTTON_HEIGHT - 1;
    // The four corner pixels stay transparent, which makes the button look slightly rounded.
    if (outer_column && outer_row) return std::nullopt;
    if (outer_column || outer_row) return button.border;
    if (y == 1) return lighten(button.fill, 0.08F);
    return y == BUTTON_HEIGHT - 2 ? darken(button.fill, 0.25F) : button.fill;
  };
  return paint(BUTTON_WIDTH, BUTTON_HEIGHT, Alpha::with, brush);
}

Image draw_menu_background(const MenuColors& colors) {
  const Color base = darken(colors.background, 0.5F);
  Dice dice(7);
  return paint(16, 16, Alpha::without, [&](uint32_t, uint32_t) {
    // One roll per pixel makes the grain depend on the order in which paint asks the brush. The
    // accent's share lies between 0.03 and 0.03 + 99 / 4000, about 0.055.
    return mix(base, colors.accent, 0.03F + static_cast<float>(dice.roll(100)) / 4000);
  });
}

Image draw_separator(const MenuColors& colors) {
  return paint(32, 2, Alpha::without, [&](uint32_t, uint32_t y) {
    return y == 0 ? mix(colors.background, colors.accent, 0.25F) : colors.accent;
  });
}

}  // namespace orvel
