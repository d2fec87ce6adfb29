#pragma once

#include <atomic>
#include <optional>

#include "base/guarded.h"
#include "bridge/command_table.h"
#include "bridge/frontend.h"
#include "updater/release.h"

namespace orvel {

/// Replaces the launcher's executable by a newer, signed one.
class Updater {
 public:
  Updater(UpdateSource source, fs::path program)
      : source_(std::move(source)), program_(std::move(program)) {}

  bool is_configured() const { return !source_.endpoint.empty() && !source_.public_key.empty(); }

  /// Looks for a newer release, and remembers it for `install`.
  std::optional<Release> check(const HttpClient& http);

  /// Downloads that release, with "update-progress" events, and renames it over the program once
  /// its signature holds. Any failure leaves the program as it was.
  void install(const HttpClient& http, Frontend& frontend);

  /// For after the exit hook. Does nothing unless an update was installed.
  void start_installed_program() const;

 private:
  UpdateSource source_;
  fs::path program_;
  Guarded<std::optional<Release>> offered_;
  std::atomic<bool> installed_ = false;
};

/// The operations behind shell/bridge_updater.js. They need the `Updater` as a managed state.
CommandTable updater_commands();

}  // namespace orvel
