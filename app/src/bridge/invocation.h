#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "bridge/managed_states.h"
#include "json/json.h"
#include "platform/file.h"

namespace orvel {

/// One call of a command, as its handler's parameters are drawn from it.
class Invocation {
 public:
  Invocation(std::string_view command, const json::Value& arguments, const ManagedStates& states)
      : command_(command), arguments_(arguments), states_(states) {}

  template <class State>
  State& state() const {
    return states_.get<State>();
  }

  /// Reads any type that json/json.h reads, or a path. An optional one may be left out.
  template <class T>
  T argument(std::string_view key) const {
    const json::Value* value = find(key);
    if constexpr (json::Optional<T>) {
      if (value == nullptr) return std::nullopt;
    }
    if (value == nullptr)
      reject(key, Error(fmt::format("command {} missing required key {}", command_, key)));
    try {
      if constexpr (std::same_as<T, fs::path>) {
        return path_from(*value);
      } else {
        return json::from_value<T>(*value);
      }
    } catch (const Error& reason) {
      if constexpr (std::is_enum_v<T>) throw;  // Its text already lists what is accepted.
      reject(key, reason);
    }
  }

 private:
  const json::Value* find(std::string_view key) const;
  static fs::path path_from(const json::Value& value);
  [[noreturn]] void reject(std::string_view key, const Error& reason) const;

  std::string_view command_;
  const json::Value& arguments_;
  const ManagedStates& states_;
};

}  // namespace orvel
