/*
 * Looks up the user's folders, the machine's memory and the running programs, and opens addresses
 * through `xdg-open`. Folder lookups prefer the environment, where an empty value counts as
 * missing, and fall back to the home folder, which in turn falls back to the user database.
 */
#include "platform/system.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "base/error.h"
#include "base/text.h"
#include "platform/process.h"

namespace orvel::platform {
namespace {

/// The base directory rules: a relative value counts as not set.
fs::path xdg_dir(const char* variable, const char* below_home) {
  // An unset variable becomes the empty path, which is not absolute either, so both cases end
  // below the home folder.
  const fs::path chosen = environment_variable(variable).value_or("");
  return chosen.is_absolute() ? chosen : home_dir() / below_home;
}

}  // namespace

std::optional<std::string> raw_environment_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return value;
}

std::optional<std::string> environment_variable(const char* name) {
  const auto value = raw_environment_variable(name);
  return value && !value->empty() ? value : std::nullopt;
}

fs::path home_dir() {
  if (const auto home = environment_variable("HOME")) return fs::absolute(*home);
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 4096> buffer{};
  ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
  // `found` stays null on an error as well as for an unknown user.
  if (found == nullptr || *found->pw_dir != '/') fail("could not find the home directory");
  return found->pw_dir;
}

fs::path user_data_dir() { return xdg_dir("XDG_DATA_HOME", ".local/share"); }

fs::path user_config_dir() { return xdg_dir("XDG_CONFIG_HOME", ".config"); }

fs::path system_java_dir() { return "/usr/lib/jvm"; }

uint64_t total_memory_bytes() {
  // 4,194,304 pages of 4,096 bytes give 17,179,869,184, hence the widening before the
  // multiplication.
  return static_cast<uint64_t>(::sysconf(_SC_PHYS_PAGES)) *
         static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

std::vector<std::string> running_programs() {
  std::vector<std::string> programs;
  // If the listing fails midway, the names gathered so far are still returned.
  attempt([&] {
    for (const auto& entry : fs::directory_iterator("/proc")) {
      // Process folders are named by their id; the other entries of `/proc` are skipped.
      if (!is_ascii_digit(entry.path().filename().native().front())) continue;
      // A process may end at any moment.
      attempt([&] {
        File command_line = File::open(entry.path() / "cmdline");
        const std::string_view arguments = command_line.read();
        // The arguments are separated by null bytes: "java\0-jar\0a" yields "java".
        programs.emplace_back(arguments.substr(0, arguments.find('\0')));
      });
    }
  });
  return programs;
}

void open_address(const std::string& url) {
  // Without `detach`, the temporary's destructor would kill the program at the end of this
  // statement.
  Process({.program = "xdg-open", .arguments = {url}}).detach();
}

void open_path(const fs::path& path) { open_address(fs::absolute(path)); }

}  // namespace orvel::platform
