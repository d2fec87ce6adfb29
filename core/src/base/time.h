#pragma once

#include <chrono>
#include <cstdint>

namespace orvel {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::milliseconds;

/// Whole seconds since 1970-01-01 UTC; 0 when the clock stands before that.
inline uint64_t unix_now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  return seconds > 0 ? static_cast<uint64_t>(seconds) : 0;
}

}  // namespace orvel
