/*
 * Derives a lower-case extension from a path and maps it to the MIME type of a picture.
 */
#include "io/file_types.h"

#include "base/text.h"

namespace orvel {

std::string lower_extension(const fs::path& path) {
  // The extension includes its dot: "a.PNG" gives ".PNG" and then "png", while ".png" alone counts
  // as a name without one.
  const std::string extension = path.extension();
  return extension.empty() ? "" : to_lower(extension.substr(1));
}

std::optional<std::string_view> image_mime_type(std::string_view extension) {
  if (extension == "png") return "image/png";
  if (extension == "jpg" || extension == "jpeg") return "image/jpeg";
  if (extension == "webp") return "image/webp";
  if (extension == "gif") return "image/gif";
  return std::nullopt;
}

}  // namespace orvel
