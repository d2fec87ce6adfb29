/*
 * Serves the commands that concern the launcher as a whole: its default memory and Java path, the
 * opening of web pages and the size of the machine's memory. Input from the page is checked first,
 * and only then are settings stored or an address opened.
 */
#include "platform/system.h"

#include <algorithm>

#include "base/text.h"
#include "bridge/states.h"
#include "commands/commands.h"
#include "instances/settings.h"
#include "java/probe.h"
#include "net/addresses.h"

namespace orvel {
namespace {

Settings get_settings(AppState& state) { return load_settings(state.data_dir); }

Settings save_settings(AppState& state, uint32_t min_mb, uint32_t max_mb,
                       const std::optional<std::string>& java_path) {
  // Both checks stand before the update, so a value that fails leaves the stored settings as they
  // were.
  check_memory(min_mb, max_mb);
  // A missing, empty or blank path becomes an empty string. It skips the probe and clears the
  // stored path.
  const std::string java = trim(java_path.value_or(""));
  if (!java.empty() && !probe_java(java)) fail("This is not a working Java executable");
  return update_settings(state.data_dir, [&](Settings& settings) {
    settings.default_min_mem_mb = min_mb;
    settings.default_max_mem_mb = max_mb;
    settings.java_path = java.empty() ? std::nullopt : std::optional(java);
  });
}

void open_url(const std::string& url) {
  // The prefix settles only how the address begins. The rest must be free of white space and
  // control characters, so a listed prefix followed by "a b" is still refused.
  const bool is_known =
      std::ranges::any_of(address::ALLOWED_PAGE_PREFIXES,
                          [&](std::string_view prefix) { return url.starts_with(prefix); });
  const bool is_one_word = std::ranges::none_of(
      characters(url), [](char32_t c) { return is_white_space(c) || is_control(c); });
  if (!is_known || !is_one_word) fail("This address is not allowed");
  platform::open_address(url);
}

// Rounds down to whole units of 1024 * 1024 bytes: 8,589,934,592 bytes give 8192.
uint64_t system_memory_mb() { return platform::total_memory_bytes() / 1'048'576; }

}  // namespace

CommandTable system_commands() {
  CommandTable commands;
  commands.add_async("get_settings", get_settings);
  commands.add_async("save_settings", save_settings,
                     {"defaultMinMemMb", "defaultMaxMemMb", "javaPath"});
  commands.add_sync("open_url", open_url, {"url"});
  commands.add_sync("system_memory_mb", system_memory_mb);
  return commands;
}

}  // namespace orvel
