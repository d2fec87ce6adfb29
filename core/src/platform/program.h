#pragma once

#include <functional>
#include <thread>

#include "platform/process.h"

// The running program itself.
namespace orvel::platform {

/// While it lives, the system's requests to end the program call `on_request`, once and on a
/// thread of its own, and a broken pipe is an error rather than the end. Only one may exist.
class TerminationWatcher {
 public:
  explicit TerminationWatcher(std::function<void()> on_request);

 private:
  std::jthread thread_;
};

/// The file that the program was started from. Ask before that file is replaced.
fs::path program_path();

struct StandardStreams {
  Pipe input;
  Pipe output;
};

/// Takes standard input and output for the caller alone. Whatever a library or a child process
/// prints afterwards goes to standard error.
StandardStreams claim_standard_streams();

}  // namespace orvel::platform
