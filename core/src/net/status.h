#pragma once

#include <string>

namespace orvel {

/// The code with its reason phrase, as in "404 Not Found". HTTP/2 sends no phrase, so it is our
/// own.
std::string status_text(int status);

}  // namespace orvel
