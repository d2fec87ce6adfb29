/*
 * Edits the game's options file as a list of lines held in memory. The constructor loads the lines
 * twice, setters change one copy, and save compares the two and writes when they differ. Lines
 * that no setter touches go back as they were read.
 */
#include "ui_settings/game_options.h"

#include <algorithm>

#include "base/lines.h"
#include "base/text.h"
#include "io/files.h"
#include "json/json.h"

namespace orvel {
namespace {

constexpr uint32_t MIN_WINDOW_SIDE = 200;
constexpr const char* VANILLA_PACK = "vanilla";

}  // namespace

// The members are initialised in the order of their declaration, and each one here needs the one
// before it.
GameOptions::GameOptions(const fs::path& game_dir)
    : file_(game_dir / "options.txt"),
      stored_(split_lines(read_file_if_exists(file_).value_or(""))),
      lines_(stored_) {}

std::vector<std::string>::iterator GameOptions::line_of(const std::string& key) {
  // The colon keeps the key "fullscreen" from matching a line such as "fullscreenResolution:".
  const std::string prefix = key + ":";
  return std::ranges::find_if(lines_, [&](const auto& line) { return line.starts_with(prefix); });
}

void GameOptions::set(const std::string& key, const std::string& value) {
  const auto line = line_of(key);
  (line != lines_.end() ? *line : lines_.emplace_back()) = key + ":" + value;
}

bool GameOptions::set_listed(const std::string& key, const std::string& entry, bool present,
                             Place place) {
  std::vector<std::string> list;
  if (const auto line = line_of(key); line != lines_.end()) {
    const std::string value = line->substr(key.size() + 1);
    if (!attempt([&] { list = json::parse_record_json<decltype(list)>(value); })) return false;
  } else if (place == Place::after_vanilla) {
    // With no line yet, the list starts from the vanilla pack, so that adding an entry does not
    // drop it. A removal then ends at the next check and writes no line.
    list = {VANILLA_PACK};
  }
  if (present == (std::ranges::count(list, entry) > 0)) return true;

  if (!present) {
    std::erase(list, entry);
  } else if (place == Place::last) {
    list.push_back(entry);
  } else {
    const bool vanilla_leads = !list.empty() && list.front() == VANILLA_PACK;
    // In ["vanilla","a"] the new entry goes to index 1; in a list that does not start with vanilla
    // it goes to the front.
    list.insert(list.begin() + (vanilla_leads ? 1 : 0), entry);
  }
  set(key, json::to_compact(list));
  return true;
}

void GameOptions::save() const {
  if (lines_ == stored_) return;
  create_parent_dirs(file_);
  // Players share the file between instances by linking it, so the link must stay.
  replace_file(fs::weakly_canonical(file_), join(lines_, "\n") + "\n");
}

void apply_window_options(const fs::path& game_dir, const InstanceLaunchOptions& options) {
  if (!options.override_window) return;
  GameOptions file(game_dir);
  file.set("fullscreen", options.fullscreen ? "true" : "false");
  // A side that is missing from the settings reads as 0, so it fails this test and the size in the
  // file stays.
  if (!options.fullscreen && std::min(options.width, options.height) >= MIN_WINDOW_SIDE) {
    file.set("overrideWidth", std::to_string(options.width));
    file.set("overrideHeight", std::to_string(options.height));
  }
  file.save();
}

}  // namespace orvel
