// Offers the self-updater as a command, for any source of releases and any program file.
#include "bridge/states.h"
#include "headless/driver.h"
#include "updater/updater.h"

namespace {

using namespace orvel;

/// The version that was installed, if any.
std::optional<std::string> update(AppState& state, Frontend& frontend, const std::string& endpoint,
                                  const std::string& key, const fs::path& program) {
  Updater updater({endpoint, key}, program);
  const auto release = updater.check(state.http_client);
  if (!release) return std::nullopt;
  updater.install(state.http_client, frontend);
  return release->version;
}

}  // namespace

int main() {
  CommandTable commands;
  commands.add_async("update", update, {"endpoint", "key", "program"});
  return run_headless(std::move(commands));
}
