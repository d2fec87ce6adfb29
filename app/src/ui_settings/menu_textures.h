#pragma once

#include <cstdint>

#include "io/png.h"
#include "ui_settings/color.h"

// The pictures of the menu theme. Each is computed from the two colours alone.
namespace orvel {

struct MenuColors {
  Color background;
  Color accent;
};

constexpr uint32_t PANORAMA_FACES = 6;

/// One face of the cube around the title screen: four sides of hills at night, the top, the bottom.
Image draw_panorama_face(uint32_t face, const MenuColors& colors);

/// The launcher's name, in the place of the game's.
Image draw_word_mark(const MenuColors& colors);
/// The glowing line below the name.
Image draw_edition_strip(const MenuColors& colors);

enum class ButtonState { normal, highlighted, disabled };

Image draw_button(ButtonState state, const MenuColors& colors);
Image draw_menu_background(const MenuColors& colors);
Image draw_separator(const MenuColors& colors);

}  // namespace orvel
