#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/process.h"

namespace orvel::servers {

/// The process of one run of a server, with the commands that wait to be typed into it.
class RunningServer {
 public:
  explicit RunningServer(const platform::Command& command) : process(command) {}

  /// Queues one line. It never waits, even for a server that has stopped reading.
  void send(const std::string& line);
  /// Writes what is queued to the process, until the thread is stopped or the pipe breaks.
  [[noreturn]] void feed_input();

  platform::Process process;

 private:
  std::string take_unsent();

  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::string unsent_;
};

}  // namespace orvel::servers
