/*
 * Keeps a set of instance ids behind two locks: a turn for each id, which orders starts against
 * holders, and a short lock around the set itself.
 */
#include "bridge/running_instances.h"

#include "base/error.h"

namespace orvel {

bool RunningInstances::insert(const std::string& id) {
  const auto turn = turns_.lock(id);
  return ids_.lock()->insert(id).second;
}

void RunningInstances::erase(const std::string& id) { ids_.lock()->erase(id); }

bool RunningInstances::contains(const std::string& id) { return ids_.lock()->contains(id); }

bool RunningInstances::empty() { return ids_.lock()->empty(); }

NamedLocks::Guard RunningInstances::hold(const std::string& id, const std::string& refusal) {
  auto turn = turns_.lock(id);
  // Checked while the turn is held. As insert needs the same turn, the id cannot become marked
  // between this check and the end of the guard.
  if (contains(id)) throw Error(refusal);
  return turn;
}

}  // namespace orvel
