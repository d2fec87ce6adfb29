#include "base/task_pool.h"

#include "base/stop.h"

namespace orvel {

void TaskPool::enqueue(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  if (queue_.size() >= idle_) workers_.emplace_back([this] { work(); });
  queue_.push_back(std::move(task));
  queued_.notify_one();
}

void TaskPool::work() {
  const StopScope scope(stop_.get_token());
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    const bool has_task = queued_.wait(lock, stop_.get_token(), [&] { return !queue_.empty(); });
    --idle_;
    if (!has_task) return;
    auto task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    try {
      task();
    } catch (const Stopped&) {  // NOLINT(bugprone-empty-catch): how a task ends at shutdown
    } catch (const std::exception& error) {
      log_failure("background task", error);
    }
    task = nullptr;  // What the task owns is released outside the lock.
    lock.lock();
  }
}

void TaskPool::shut_down() {
  stop_.request_stop();
  // A task may still spawn another while it ends.
  std::unique_lock lock(mutex_);
  while (!workers_.empty()) {
    std::thread worker = std::move(workers_.back());
    workers_.pop_back();
    lock.unlock();
    worker.join();
    lock.lock();
  }
}

}  // namespace orvel
