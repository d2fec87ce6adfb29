#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "base/error.h"
#include "base/time.h"

// Each thread works under a stop token; for the threads of a `TaskPool` it is the one of the
// shutdown. Every wait in the program (network, process, lock, sleep) and every long loop watches
// the token of its thread and throws `Stopped` once it fires.
namespace orvel {

class Stopped : public Error {
 public:
  Stopped() : Error("Orvel is closing") {}
};

/// Puts the calling thread under `token` until the scope ends. An empty token shields a step that
/// must not be left half done.
class StopScope {
 public:
  explicit StopScope(std::stop_token token = {});
  StopScope(const StopScope&) = delete;
  StopScope& operator=(const StopScope&) = delete;
  ~StopScope();

 private:
  std::stop_token outer_;
};

std::stop_token current_stop_token();
void throw_if_stopped();

/// Waits until `ready()` holds, or throws `Stopped`.
template <class Predicate>
void wait_until(std::condition_variable_any& changed, std::unique_lock<std::mutex>& lock,
                Predicate ready) {
  if (!changed.wait(lock, current_stop_token(), std::move(ready))) throw Stopped();
}

/// Waits for `duration`, or throws `Stopped`.
void sleep_for(Duration duration);

}  // namespace orvel
