/*
 * Finds a picture's type by comparing the end of its file name with the table of known extensions.
 */
#include "io/image_types.h"

#include "base/text.h"

namespace orvel {

std::optional<ImageType> image_type_of(std::string_view file_name) {
  // Only the last dot counts: "a.b.PNG" is a PNG, and a file named just "png" has no type.
  const size_t dot = file_name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  for (const ImageType& type : IMAGE_TYPES) {
    if (equals_ignore_ascii_case(file_name.substr(dot + 1), type.extension)) return type;
  }
  return std::nullopt;
}

}  // namespace orvel
