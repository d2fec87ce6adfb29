#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"

// What a file is, judged by its name alone.
namespace orvel {

/// In lower case and without the dot; empty when the name has none.
std::string lower_extension(const fs::path& path);

/// The type of a picture that the page can show, by its lower-case extension.
std::optional<std::string_view> image_mime_type(std::string_view extension);

}  // namespace orvel
