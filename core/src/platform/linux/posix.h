#pragma once

#include <cerrno>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/time.h"
#include "platform/file.h"

// What the Linux implementations share.
namespace orvel::platform {

[[noreturn]] void throw_system_error(int number = errno);

/// Makes a system call again while signals interrupt it, and throws when it fails.
template <class Call>
auto checked(Call call) {
  while (true) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw_system_error();
  }
}

/// The text for a system call. One that holds a NUL would be cut short, so it is refused.
const char* c_text(const std::string& text);

void write_all(const Handle& handle, std::string_view bytes);

/// A flag that `wait_ready` can wait for. Once raised it stays so.
class Signal {
 public:
  Signal();

  /// Safe inside a signal handler.
  void raise() const noexcept;
  const Handle& handle() const { return handle_; }

 private:
  Handle handle_;
};

struct Awaited {
  const Handle& handle;  ///< passed over when closed
  bool for_writing = false;
};

/// The index of the first handle that is ready, or nothing at the deadline. Throws `Stopped` at
/// shutdown if it would have to wait.
std::optional<size_t> wait_ready(std::initializer_list<Awaited> awaited,
                                 std::optional<Clock::time_point> deadline = std::nullopt);

}  // namespace orvel::platform
