#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

/// The lines of a file without their ends, "\n" or "\r\n". The last line needs no end.
std::vector<std::string> split_lines(std::string_view bytes);

}  // namespace orvel
