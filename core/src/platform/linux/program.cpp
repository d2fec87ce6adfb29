/*
 * Deals with the launcher's own process: its termination signals, its path and its standard
 * streams. The signal handler merely raises a `Signal`, and a waiting thread turns that into the
 * callback, which is therefore free of the limits on handlers.
 */
#include "platform/program.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "base/stop.h"
#include "platform/linux/posix.h"

namespace orvel::platform {
namespace {

/// Never destroyed: a signal may arrive while the program exits.
const Signal& termination() {
  static const auto* const signal = new Signal();
  return *signal;
}

void on_signal(int /*number*/) {
  // The handler may interrupt code that is about to read `errno`.
  const int saved = errno;
  termination().raise();
  errno = saved;
}

Pipe duplicate(int number) {
  return Pipe(Handle(checked([&] { return ::fcntl(number, F_DUPFD_CLOEXEC, STDERR_FILENO + 1); })));
}

}  // namespace

TerminationWatcher::TerminationWatcher(std::function<void()> on_request) {
  // Created before the handlers are installed, so none of them has to allocate it.
  const Signal& requested = termination();
  struct sigaction action{};
  action.sa_handler = on_signal;
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(number, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  thread_ = std::jthread([&requested, on_request = std::move(on_request)](std::stop_token token) {
    const StopScope scope(std::move(token));
    if (attempt([&] { wait_ready({{requested.handle()}}); })) on_request();
  });
}

fs::path program_path() { return fs::read_symlink("/proc/self/exe"); }

StandardStreams claim_standard_streams() {
  StandardStreams streams{duplicate(STDIN_FILENO), duplicate(STDOUT_FILENO)};
  // Must follow the duplication, or the caller would get a copy of standard error as its output.
  checked([] { return ::dup2(STDERR_FILENO, STDOUT_FILENO); });
  return streams;
}

}  // namespace orvel::platform
