/*
 * Builds error texts, in which causes follow the message, and sorts out the system's own errors.
 */
#include "base/error.h"

#include <cstdio>
#include <system_error>

#include "base/text.h"

namespace orvel {

// `text_` is declared first and so is already filled when its size is taken.
Error::Error(std::string message) : text_(std::move(message)), message_length_(text_.size()) {}

// "Cannot save" with the cause "disk full" gives "Cannot save: disk full" and a length of 11.
Error::Error(const std::string& message, const std::string& cause)
    : text_(message + ": " + cause), message_length_(message.size()) {}

Error::Error(const std::string& message, const std::exception& cause)
    : Error(message, error_text(cause)) {}

std::string error_text(const std::exception& error) {
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
    return fmt::format("{} (os error {})", system->code().message(), system->code().value());
  }
  if (const auto* own = dynamic_cast<const Error*>(&error)) return own->text();
  return error.what();
}

std::string format_command_error(const std::exception& error) {
  std::string text = error_text(error);
  // Searches the causes too, as they are part of the text.
  if (contains(text, "error sending request") || contains(text, "dns error")) {
    text += "\nNo internet connection?";
  }
  return text;
}

void log_failure(std::string_view what, const std::exception& error) {
  std::fputs(fmt::format("{}: {}\n", what, error_text(error)).c_str(), stderr);
}

bool is_not_found(const std::exception& error) {
  // An `Error` that wraps such a failure gives false, because it keeps only the text.
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  return system != nullptr && system->code() == std::errc::no_such_file_or_directory;
}

}  // namespace orvel
