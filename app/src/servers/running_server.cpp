/*
 * Hands queued commands to the server's input. `take_unsent` empties the queue under the mutex,
 * and `feed_input` writes without it, so a blocked pipe never delays `send`.
 */
#include "servers/running_server.h"

#include "base/stop.h"

namespace orvel::servers {

void RunningServer::send(const std::string& line) {
  const std::lock_guard lock(mutex_);
  unsent_ += line + '\n';
  queued_.notify_one();
}

void RunningServer::feed_input() {
  while (true) process.input.write(take_unsent());
}

std::string RunningServer::take_unsent() {
  std::unique_lock lock(mutex_);
  wait_until(queued_, lock, [&] { return !unsent_.empty(); });
  return std::exchange(unsent_, {});
}

}  // namespace orvel::servers
