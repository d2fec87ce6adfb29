/*
 * Worker threads draw indexes from a shared counter and queue each one they complete, while the
 * calling thread takes them off the queue and runs `finished`. Completion order, not index order,
 * decides the order of those calls. The loop ends after `count` hand-overs or with an exception.
 */
#include "base/parallel.h"

#include <algorithm>
#include <atomic>
#include <deque>

#include "base/stop.h"
#include "base/task_pool.h"

namespace orvel {

void run_parallel(size_t count, size_t limit, const std::function<void(size_t)>& work,
                  const std::function<void(size_t)>& finished) {
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<size_t> done;
  std::exception_ptr failure;

  const auto take_indexes = [&] {
    try {
      for (size_t index = next++; index < count; index = next++) {
        throw_if_stopped();
        work(index);
        const std::lock_guard lock(mutex);
        done.push_back(index);
        changed.notify_one();
      }
    } catch (...) {
      // Moves the counter past the last index, so the other workers end after their current item.
      next = count;
      const std::lock_guard lock(mutex);
      if (!failure) failure = std::current_exception();
      changed.notify_one();
    }
  };

  throw_if_stopped();
  TaskPool pool;  // Declared last: leaving stops and joins the workers before their data goes.
  for (size_t i = 0; i < std::min(count, limit); ++i) pool.spawn(take_indexes);

  for (size_t handed_over = 0; handed_over < count; ++handed_over) {
    // The wait below succeeds whenever something is queued, even after a stop, so the stop is
    // checked here.
    throw_if_stopped();
    std::unique_lock lock(mutex);
    wait_until(changed, lock, [&] { return failure || !done.empty(); });
    // Indexes that were completed are handed over before the failure is thrown.
    if (done.empty()) std::rethrow_exception(failure);
    const size_t index = done.front();
    done.pop_front();
    lock.unlock();
    if (finished) finished(index);
  }
}

}  // namespace orvel
