#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "bridge/invocation.h"

namespace orvel {

/// Turns what a handler threw into the text of its reply.
using ErrorWording = std::string (*)(const std::exception&);

struct Command {
  bool is_async;
  ErrorWording word_error;
  std::function<std::string(const Invocation&)> run;  ///< gives the reply's JSON text
};

/// Commands by name. A handler is a plain function. Each parameter that is a non-const reference
/// receives the managed state of that type; the others are the arguments, read in order under the
/// keys of the row. What it returns is the reply, and nothing is null.
///
///     Instance rename_instance(AppState& state, const std::string& id, const std::string& name);
///     commands.add_async("rename_instance", rename_instance, {"id", "name"});
class CommandTable {
  template <class Parameter>
  static constexpr bool IS_STATE =
      std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;

  template <class Parameter>
  using Held = std::conditional_t<IS_STATE<Parameter>, Parameter, std::remove_cvref_t<Parameter>>;

  /// Has no default, so a row with too few keys does not compile.
  struct Key {
    consteval Key(const char* literal) : text(literal) {}
    std::string_view text;
  };

  template <class... Parameters>
  using Keys = std::array<Key, (size_t{0} + ... + (IS_STATE<Parameters> ? 0 : 1))>;

 public:
  explicit CommandTable(ErrorWording word_error = format_command_error) : word_error_(word_error) {}

  /// Runs on a worker thread, where it may wait.
  template <class Result, class... Parameters>
  void add_async(std::string_view name, Result (*handler)(Parameters...),
                 Keys<Parameters...> keys = {}) {
    add(name, {true, word_error_, bind(handler, keys)});
  }

  /// Runs at once on the window's thread, so calls keep their order. It must be quick.
  template <class Result, class... Parameters>
  void add_sync(std::string_view name, Result (*handler)(Parameters...),
                Keys<Parameters...> keys = {}) {
    add(name, {false, word_error_, bind(handler, keys)});
  }

  void add_all(const CommandTable& other);

  /// Null when there is no such command.
  const Command* find(std::string_view name) const;

 private:
  template <class Parameter>
  static Held<Parameter> draw(const Invocation& invocation, const Key*& next_key) {
    if constexpr (IS_STATE<Parameter>) {
      return invocation.state<std::remove_reference_t<Parameter>>();
    } else {
      return invocation.argument<Held<Parameter>>((next_key++)->text);
    }
  }

  template <class Result, class... Parameters>
  static auto bind(Result (*handler)(Parameters...), Keys<Parameters...> keys) {
    return [handler, keys]([[maybe_unused]] const Invocation& invocation) -> std::string {
      [[maybe_unused]] const Key* next_key = keys.data();
      // Braces fix the order of evaluation: the first bad argument is the one reported.
      std::tuple<Held<Parameters>...> values{draw<Parameters>(invocation, next_key)...};
      if constexpr (std::is_void_v<Result>) {
        std::apply(handler, std::move(values));
        return "null";
      } else {
        return json::to_compact(std::apply(handler, std::move(values)));
      }
    };
  }

  void add(std::string_view name, Command command);

  ErrorWording word_error_;
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace orvel
