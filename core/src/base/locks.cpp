/*
 * Keeps one queue for all names: a caller appends a ticket, waits until it is the first entry of
 * its name, and erases it when its guard ends.
 */
#include "base/locks.h"

#include <algorithm>

#include "base/stop.h"

namespace orvel {

NamedLocks::Guard::Guard(Guard&& other) noexcept
    : locks_(std::exchange(other.locks_, nullptr)), ticket_(other.ticket_) {}

NamedLocks::Guard::~Guard() {
  if (locks_ == nullptr) return;
  const std::lock_guard lock(locks_->mutex_);
  locks_->queue_.erase(ticket_);
  // Waiters for different names share this condition, so all must wake to check their own.
  locks_->released_.notify_all();
}

NamedLocks::Guard NamedLocks::lock(const std::string& name) {
  std::unique_lock lock(mutex_);
  const auto ticket = queue_.insert(queue_.end(), name);
  if (!released_.wait(lock, current_stop_token(),
                      [&] { return std::ranges::find(queue_, name) == ticket; })) {
    // A ticket left behind would block later callers of the same name.
    queue_.erase(ticket);
    throw Stopped();
  }
  return {*this, ticket};
}

}  // namespace orvel
