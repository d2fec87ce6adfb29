#pragma once

#include <optional>
#include <string>

#include "bridge/states.h"
#include "json/form.h"
#include "json/value_fwd.h"

// Keeps an instance in step with the source that the page's settings name under `instanceSync`.
namespace orvel {

struct SyncResult {
  uint64_t bytes = 0;
  uint64_t files = 0;
  std::string from;  ///< the source's name

  static constexpr auto json_form = json::record(
      "SyncResult", json::required("bytes", &SyncResult::bytes),
      json::required("files", &SyncResult::files), json::required("from", &SyncResult::from));
};

/// Nothing when no copy is due: none is set up, or the source is the instance itself, runs or is
/// gone. The caller sees to it that the game of `id` does not run meanwhile.
std::optional<SyncResult> run_instance_sync(const std::string& id, AppState& state,
                                            const json::Value& settings);

bool syncs_before_launch(const json::Value& settings);

}  // namespace orvel
