/*
 * Trades two names with one `renameat2` call.
 */
#include "platform/exchange.h"

#include <fcntl.h>

#include <cstdio>

#include "platform/linux/posix.h"

namespace orvel::platform {

bool exchange_names(const fs::path& first, const fs::path& second) {
  if (::renameat2(AT_FDCWD, c_text(first.native()), AT_FDCWD, c_text(second.native()),
                  RENAME_EXCHANGE) == 0) {
    return true;
  }
  // These errors mean that the exchange is not supported; others, such as a missing path, throw.
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) throw_system_error();
  return false;
}

}  // namespace orvel::platform
