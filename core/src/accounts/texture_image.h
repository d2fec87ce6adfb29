#pragma once

#include <cstdint>
#include <string_view>

#include "json/form.h"

// What makes a PNG file a skin or a cape.
namespace orvel {

/// The width of the arms: 4 pixels or 3.
enum class SkinModel { classic, slim };

constexpr auto json_texts(SkinModel) { return json::texts("classic", "slim"); }

constexpr uint64_t MAX_SKIN_BYTES = 1'048'576;
constexpr uint64_t MAX_CAPE_BYTES = 524'288;

// These look at the file's length and header only, and fail with a sentence for the user.
void check_skin_png(std::string_view png);
void check_cape_png(std::string_view png);

/// Slim when the pixels that only a classic arm covers are all transparent.
SkinModel detect_skin_model(std::string_view png);

/// Slim for exactly that word, else classic.
constexpr SkinModel skin_model_from(std::string_view text) {
  return json::from_text<SkinModel>(text).value_or(SkinModel::classic);
}

}  // namespace orvel
