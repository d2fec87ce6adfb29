/*
 * Picks the launch settings of one instance, and the launcher's own behaviour, out of the settings
 * document. Each field passes through a small reader that checks its type and limit and falls back
 * on its own, so one bad field does not spoil the others.
 */
#include "ui_settings/launch_options.h"

#include <algorithm>
#include <ranges>

#include "base/text.h"
#include "json/value.h"

namespace orvel {
namespace {

using json::member;

constexpr ptrdiff_t MAX_VARIABLES = 64;
constexpr size_t MAX_KEY_BYTES = 64;
constexpr size_t MAX_VALUE_BYTES = 4000;
constexpr size_t MAX_COMMAND_BYTES = 2000;
constexpr uint64_t MAX_WINDOW_SIDE = 16384;

bool fits(const std::string& text, size_t limit) {
  // A NUL inside the text would end it early wherever it is handed on as a C string.
  return text.size() <= limit && text.find('\0') == std::string::npos;
}

bool is_variable_name(const std::string& key) {
  return fits(key, MAX_KEY_BYTES) && is_ascii_word(key, "_") && !is_ascii_digit(key.front());
}

platform::Environment read_environment(const json::Value& list) {
  platform::Environment variables;
  // The limit counts entries before they are checked, so a refused one among the first 64 still
  // uses up a place. The key is trimmed, but spaces around a value are kept.
  for (const json::Value& entry : json::elements(list) | std::views::take(MAX_VARIABLES)) {
    std::string key = trim(json::json_string_field(entry, "key"));
    std::string value = json::json_string_field(entry, "value");
    if (is_variable_name(key) && fits(value, MAX_VALUE_BYTES))
      variables.emplace_back(std::move(key), std::move(value));
  }
  return variables;
}

std::string read_command_field(const json::Value& launch, std::string_view key) {
  const std::string line = trim(json::json_string_field(launch, key));
  // An overlong command is dropped whole, since a cut one could do something else.
  return fits(line, MAX_COMMAND_BYTES) ? line : "";
}

uint32_t read_window_side(const json::Value& side) {
  // The limit applies before the cast: 4294967301 becomes 16384, where a bare cast to 32 bits
  // would leave 5.
  return static_cast<uint32_t>(std::min(json::as_unsigned(side).value_or(0), MAX_WINDOW_SIDE));
}

}  // namespace

InstanceLaunchOptions read_launch_options(const json::Value& settings, const std::string& id) {
  const json::Value& launch = member(member(member(settings, "instances"), id), "launch");
  return {.env = read_environment(member(launch, "env")),
          .override_window = json::as_bool(member(launch, "overrideWindow")).value_or(false),
          .fullscreen = json::as_bool(member(launch, "fullscreen")).value_or(false),
          .width = read_window_side(member(launch, "width")),
          .height = read_window_side(member(launch, "height")),
          .pre = read_command_field(launch, "pre"),
          .post = read_command_field(launch, "post")};
}

LaunchBehavior launch_behavior(const json::Value& settings) {
  const std::string choice = json::json_string_field(member(settings, "behavior"), "onLaunch");
  if (choice == "minimize") return LaunchBehavior::minimize;
  // An unknown or missing choice keeps the window as it is.
  return choice == "hide" ? LaunchBehavior::hide : LaunchBehavior::keep;
}

}  // namespace orvel
