#pragma once

#include <map>
#include <mutex>
#include <stop_token>
#include <string>

#include "base/guarded.h"
#include "base/locks.h"
#include "bridge/running_instances.h"
#include "net/http.h"
#include "platform/file.h"

namespace orvel {

/// What the launcher's own commands share.
struct AppState {
  fs::path data_dir;
  HttpClient http_client;
  TaskMutex content_lock;  ///< held by whatever changes an instance's content
  TaskMutex launch_lock;   ///< one game is prepared at a time
  RunningInstances running_instances;
  Guarded<std::map<std::string, std::stop_source>>
      stop_senders;  ///< of the games that run, by instance id
};

/// The folder of the page's own files.
struct UiState {
  fs::path config_dir;
  std::mutex file_lock;  ///< held while one of them is changed
};

}  // namespace orvel
