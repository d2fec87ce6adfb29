#pragma once

#include <utility>

#include "base/error.h"

namespace orvel {

/// Runs a clean-up when the scope ends, unless it was dismissed. What the clean-up throws is
/// dropped.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed_) attempt(action_);
  }

  void dismiss() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

}  // namespace orvel
