/*
 * Holds one stop token for each thread; scopes swap it in and out, and waits consult it.
 */
#include "base/stop.h"

namespace orvel {
namespace {

thread_local std::stop_token thread_token;

}  // namespace

StopScope::StopScope(std::stop_token token)
    : outer_(std::exchange(thread_token, std::move(token))) {}

StopScope::~StopScope() { thread_token = std::move(outer_); }

std::stop_token current_stop_token() { return thread_token; }

void throw_if_stopped() {
  if (thread_token.stop_requested()) throw Stopped();
}

void sleep_for(Duration duration) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // The predicate never holds, so a spurious wake-up does not cut the sleep short.
  std::condition_variable_any().wait_for(lock, thread_token, duration, [] { return false; });
  throw_if_stopped();
}

}  // namespace orvel
