#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// For one path segment or query value: all but letters, digits and "-._~" becomes "%XX".
std::string percent_encode(std::string_view text);

/// application/x-www-form-urlencoded.
std::string form_encode(const TextPairs& pairs);

/// The address with the pairs as its query; without pairs, the address as it is.
std::string with_query(const std::string& url, const TextPairs& pairs);

/// An "http://" address as "https://"; any other as it is.
std::string with_tls(std::string url);

}  // namespace orvel
