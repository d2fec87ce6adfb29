#pragma once

#include <array>
#include <optional>
#include <string_view>

// A picture's type follows from its file's name; the bytes are never inspected.
namespace orvel {

struct ImageType {
  std::string_view extension;
  std::string_view mime;
};

constexpr auto IMAGE_TYPES = std::to_array<ImageType>({{"png", "image/png"},
                                                       {"jpg", "image/jpeg"},
                                                       {"jpeg", "image/jpeg"},
                                                       {"webp", "image/webp"},
                                                       {"gif", "image/gif"}});

/// By the text after the last ".", without regard to case.
std::optional<ImageType> image_type_of(std::string_view file_name);

}  // namespace orvel
