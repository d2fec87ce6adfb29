#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes are held in a `std::string` too.
namespace orvel {

/// Two lower-case hexadecimal digits for each byte.
std::string hex_encode(std::string_view bytes);

/// The standard alphabet, padded.
std::string base64_encode(std::string_view bytes);
/// Accepts exactly what `base64_encode` writes.
std::optional<std::string> base64_decode(std::string_view text);

std::string to_data_url(std::string_view content_type, std::string_view bytes);

}  // namespace orvel
