#pragma once

#include <set>
#include <string>

#include "base/guarded.h"
#include "base/locks.h"

namespace orvel {

/// Keeps games, and the commands that must not meet one, out of each other's way.
class RunningInstances {
 public:
  /// Marks the instance as being prepared or running, after any command that holds it has ended.
  /// False when it is marked already.
  bool insert(const std::string& id);
  void erase(const std::string& id);

  bool contains(const std::string& id);
  bool empty();

  /// Keeps games from starting in the instance while the guard lives. It waits its turn behind
  /// other holders, and fails with `refusal` when the instance is being prepared or running.
  NamedLocks::Guard hold(const std::string& id, const std::string& refusal);

 private:
  NamedLocks turns_;
  Guarded<std::set<std::string>> ids_;
};

}  // namespace orvel
