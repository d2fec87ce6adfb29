#pragma once

#include <functional>
#include <vector>

#include "net/download.h"

namespace orvel {

/// What every step of installing a game works with.
struct Installation {
  fs::path data_dir;
  HttpClient http;
  /// Hears of each finished file of a batch, and (0, 0) when a step of unknown length begins.
  std::function<void(size_t done, size_t total)> progress;

  /// Fetches those of the files that are missing or damaged.
  void download(const std::vector<Download>& files) const {
    constexpr size_t AT_A_TIME = 16;
    download_batch(http, files, AT_A_TIME, progress);
  }
};

}  // namespace orvel
