#pragma once

#include <cstddef>
#include <functional>

namespace orvel {

/// Calls `work` for each index below `count`, on at most `limit` threads, and `finished` on the
/// calling thread as each one succeeds. The first failure stops the others; it is thrown once
/// they have all ended.
void run_parallel(size_t count, size_t limit, const std::function<void(size_t)>& work,
                  const std::function<void(size_t)>& finished = {});

}  // namespace orvel
