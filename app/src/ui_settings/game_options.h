#pragma once

#include <string>
#include <vector>

#include "platform/file.h"
#include "ui_settings/launch_options.h"

namespace orvel {

/// An editor of the game's `options.txt`, whose lines read "key:value". It works on bytes, so lines
/// in another encoding survive.
class GameOptions {
 public:
  /// A missing file is empty; one that cannot be read is an error.
  explicit GameOptions(const fs::path& game_dir);

  /// Replaces the first line of the key, or appends one.
  void set(const std::string& key, const std::string& value);

  enum class Place { after_vanilla, last };
  /// Puts an entry into the key's JSON list, or takes it out. False, and no change, when the line
  /// holds no list of texts.
  bool set_listed(const std::string& key, const std::string& entry, bool present, Place place);

  /// Replaces the file whole, if a line has changed.
  void save() const;

 private:
  std::vector<std::string>::iterator line_of(const std::string& key);

  fs::path file_;
  std::vector<std::string> stored_;
  std::vector<std::string> lines_;
};

/// Writes the window's size and full-screen choice, if the options override them.
void apply_window_options(const fs::path& game_dir, const InstanceLaunchOptions& options);

}  // namespace orvel
