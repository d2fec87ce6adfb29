#pragma once

#include <algorithm>
#include <chrono>
#include <string>

namespace orvel {

/// A new id: the letter, then the nanoseconds since 1970 (0 when the clock stands before that).
inline std::string new_clock_id(char letter) {
  const std::chrono::nanoseconds since = std::chrono::system_clock::now().time_since_epoch();
  return letter + std::to_string(std::max(since, std::chrono::nanoseconds::zero()).count());
}

}  // namespace orvel
