#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "base/error.h"

namespace orvel {

/// The long-lived objects that commands work on, one of each type. It is filled at start-up and
/// owns none of them.
class ManagedStates {
 public:
  template <class State>
  void manage(State& state) {
    states_[typeid(State)] = &state;
  }

  template <class State>
  State& get() const {
    const auto found = states_.find(typeid(State));
    if (found == states_.end()) fail("state not managed: {}", typeid(State).name());
    return *std::any_cast<State*>(found->second);
  }

 private:
  std::map<std::type_index, std::any> states_;
};

}  // namespace orvel
