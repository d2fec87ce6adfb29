#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <string>

namespace orvel {

/// One lock for each name, granted in the order of asking. Waiting throws `Stopped` at shutdown.
class NamedLocks {
  using Queue = std::list<std::string>;

 public:
  /// Holds one name until it is destroyed; it may move to another thread.
  class [[nodiscard]] Guard {
   public:
    Guard(Guard&& other) noexcept;
    Guard& operator=(Guard&&) = delete;
    ~Guard();

   private:
    friend NamedLocks;
    Guard(NamedLocks& locks, Queue::iterator ticket) : locks_(&locks), ticket_(ticket) {}

    NamedLocks* locks_;
    Queue::iterator ticket_;
  };

  Guard lock(const std::string& name);

 private:
  std::mutex mutex_;
  std::condition_variable_any released_;
  Queue queue_;  // The first entry of a name holds it; the others wait.
};

/// A lock that may be held for long, across requests and downloads.
class TaskMutex {
 public:
  NamedLocks::Guard lock() { return locks_.lock({}); }

 private:
  NamedLocks locks_;
};

}  // namespace orvel
