#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace orvel {

/// A failure with its causes.
class Error : public std::exception {
 public:
  explicit Error(std::string message);
  Error(const std::string& message, const std::string& cause);
  Error(const std::string& message, const std::exception& cause);

  /// The message without its causes.
  std::string message() const { return text_.substr(0, message_length_); }

  /// The message followed by each cause after ": ". Unlike `what()`, it does not end at a NUL.
  const std::string& text() const { return text_; }

  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
  size_t message_length_;
};

/// Throws an `Error` with a formatted message.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

/// The text of any exception. Use it instead of `what()`: a `std::system_error`, which is what the
/// platform layer and `std::filesystem` throw, reads "<strerror> (os error N)" here.
std::string error_text(const std::exception& error);

/// `error_text`, followed by a hint when the failure looks like a missing network.
std::string format_command_error(const std::exception& error);

/// Writes "<what>: <error_text>" to standard error, for a failure that nobody waits for.
void log_failure(std::string_view what, const std::exception& error);

/// Whether the failure is the system's "no such file or directory".
bool is_not_found(const std::exception& error);

/// Runs `action`; what it throws becomes the cause of an `Error` with the message `context`.
template <class Action>
decltype(auto) with_context(const std::string& context, Action&& action) {
  try {
    return std::forward<Action>(action)();
  } catch (const std::exception& cause) {
    throw Error(context, cause);
  }
}

/// Runs a step whose failure does not matter, and tells whether it succeeded.
template <class Action>
bool attempt(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace orvel
