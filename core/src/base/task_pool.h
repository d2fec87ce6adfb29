#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace orvel {

/// Runs each task at once on a worker thread. The pool grows on demand, so a task that waits holds
/// up no other.
class TaskPool {
 public:
  TaskPool() = default;
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;
  ~TaskPool() { shut_down(); }

  /// The task may own things that cannot be copied. It should report its own failures: one that
  /// escapes is written to standard error.
  template <class Task>
  void spawn(Task task) {
    enqueue([shared = std::make_shared<Task>(std::move(task))] { (*shared)(); });
  }

  /// Fires the stop token of every task, present and future, and waits until all have ended.
  void shut_down();

 private:
  void enqueue(std::function<void()> task);
  void work();

  std::stop_source stop_;
  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::function<void()>> queue_;
  size_t idle_ = 0;
  std::vector<std::thread> workers_;
};

}  // namespace orvel
