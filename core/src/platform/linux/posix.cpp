/*
 * Supplies the error reporting, full writes and waiting that the Linux implementations share.
 * `write_all` turns to `wait_ready` when a descriptor takes no more for now. `wait_ready` first
 * polls without waiting, then adds a `Signal` raised by the current stop token, so that a stop
 * ends the wait.
 */
#include "platform/linux/posix.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "base/stop.h"

namespace orvel::platform {
namespace {

std::optional<size_t> first_ready(std::vector<pollfd>& handles,
                                  std::optional<Clock::time_point> deadline) {
  checked([&] {
    // Worked out anew after each interruption, so signals do not lengthen the wait. Rounding up
    // keeps `poll` from returning just before the deadline.
    const int64_t left =
        deadline
            ? std::max<int64_t>(std::chrono::ceil<Duration>(*deadline - Clock::now()).count(), 0)
            : -1;
    return ::poll(handles.data(), handles.size(),
                  static_cast<int>(std::min<int64_t>(left, INT_MAX)));
  });
  // Errors and hang-ups set `revents` too, so such a handle counts as ready and the caller's next
  // call meets the error.
  const auto ready =
      std::ranges::find_if(handles, [](const pollfd& handle) { return handle.revents != 0; });
  if (ready == handles.end()) return std::nullopt;
  return static_cast<size_t>(ready - handles.begin());
}

}  // namespace

void throw_system_error(int number) { throw std::system_error(number, std::generic_category()); }

const char* c_text(const std::string& text) {
  if (text.find('\0') != std::string::npos) throw_system_error(EINVAL);
  return text.c_str();
}

void write_all(const Handle& handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(handle.native(), bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (errno == EAGAIN) {
      wait_ready({{handle, true}});
    } else if (errno != EINTR) {
      throw_system_error();
    }
  }
}

Signal::Signal() : handle_(checked([] { return ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); })) {}

void Signal::raise() const noexcept { ::eventfd_write(handle_.native(), 1); }

std::optional<size_t> wait_ready(std::initializer_list<Awaited> awaited,
                                 std::optional<Clock::time_point> deadline) {
  std::vector<pollfd> handles;
  for (const Awaited& one : awaited) {
    handles.push_back(
        {one.handle.native(), static_cast<short>(one.for_writing ? POLLOUT : POLLIN), 0});
  }
  if (const auto ready = first_ready(handles, Clock::now())) return ready;

  const Signal stopped;
  // If a stop was already requested, this raises the signal at once. Being declared after
  // `stopped`, it is destroyed first and cannot raise a closed handle.
  const std::stop_callback on_stop(current_stop_token(), [&] { stopped.raise(); });
  handles.push_back({stopped.handle().native(), POLLIN, 0});
  const auto ready = first_ready(handles, deadline);
  // The signal is last in the list, so an awaited handle that is ready at the same moment wins.
  if (ready == awaited.size()) throw Stopped();
  return ready;
}

}  // namespace orvel::platform
