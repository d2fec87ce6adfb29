/*
 * Carries one game from the request to its end: reads the settings, prepares the folder, launches,
 * waits, records the play time and reports. The status goes from installing to running to exited,
 * or to error when an exception gets through. Tasks for several games share the launch lock, the
 * set of running instances and the map of stop senders, through which stop_game reaches a task
 * that is waiting for its game.
 */
#include "play/launch_task.h"

#include <atomic>

#include "base/scope_exit.h"
#include "game/launch.h"
#include "instances/store.h"
#include "play/events.h"
#include "play/instance_sync.h"
#include "play/user_commands.h"
#include "ui_settings/game_options.h"
#include "ui_settings/menu_theme.h"
#include "ui_settings/play_sessions.h"
#include "ui_settings/settings_store.h"

namespace orvel {
namespace {

/// Whether a game has hidden or minimised the window. The last game to end brings it back, also one
/// that was started under another setting.
std::atomic<bool> window_made_way = false;

/// Runs a step that the game can do without; its failure is one line on standard error.
void optional_step(std::string_view name, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    log_failure(name, error);
  }
}

class LaunchTask {
 public:
  LaunchTask(AppState& state, UiState& ui, Frontend& frontend, LaunchRequest request)
      : state_(state),
        ui_(ui),
        frontend_(frontend),
        request_(std::move(request)),
        game_dir_(instance_game_dir(state.data_dir, id())) {}

  void run() {
    report({.state = GameState::installing});
    try {
      // The options and the window behaviour are read once, before the steps that use them, so a
      // change of settings during the game does not affect it.
      const json::Value settings = load_settings_file(ui_).settings;
      options_ = read_launch_options(settings, id());
      behavior_ = launch_behavior(settings);
      prepare_game_folder(settings);
      // The process object lives until play returns, but the launch lock is already free once
      // launch has returned.
      play(*launch());
    } catch (const std::exception& error) {
      end({.state = GameState::error, .message = format_command_error(error)});
    }
  }

 private:
  const Instance& instance() const { return request_.instance; }
  const std::string& id() const { return instance().id; }

  void prepare_game_folder(const json::Value& settings) const {
    fs::create_directories(game_dir_);
    // A failure here is thrown and ends the start with an error, unlike the steps below.
    run_pre_command(game_dir_, instance(), options_);
    // The sync precedes the theme and the window options, since a later copy could replace what
    // they set in the game folder.
    if (syncs_before_launch(settings))
      optional_step("instance sync", [&] { run_instance_sync(id(), state_, settings); });
    optional_step("menu theme",
                  [&] { apply_menu_theme(game_dir_, settings, id(), instance().mc_version); });
    attempt([&] { apply_window_options(game_dir_, options_); });
  }

  std::unique_ptr<platform::Process> launch() const {
    const auto report_progress = [this](size_t done, size_t total) {
      frontend_.emit_event("progress", GameProgress{id(), done, total});
    };
    // One game at a time is prepared and started. The lock goes when this function returns, so
    // others can start while this game runs.
    const auto turn = state_.launch_lock.lock();
    return prepare_and_launch({state_.data_dir, state_.http_client, report_progress}, request_,
                              options_.env);
  }

  void play(const platform::Process& game) const {
    const uint64_t start = unix_now();
    const auto started = Clock::now();
    const GameStatus exit = watch(game);
    // Only whole seconds count: 90.8 seconds are recorded as 90.
    const auto played = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started);
    // The time is recorded before end, after which the page may start the instance again.
    record_time(start, static_cast<uint64_t>(played.count()));
    // watch has already removed this game's sender, so an empty map means that no other game is
    // being watched. If A hides the window and B keeps it, the end of A changes nothing and the
    // end of B restores it. The exchange lets only one of two tasks that end together do so.
    if (state_.stop_senders.lock()->empty() && window_made_way.exchange(false))
      frontend_.restore_window();
    end(exit);
    start_post_command(game_dir_, instance(), options_);
  }

  /// Waits until the game ends, by itself or through `stop_game`.
  GameStatus watch(const platform::Process& game) const {
    const std::stop_source stop;
    // The callback is in place before the sender is published, so a request made through the map
    // finds it ready. On return the sender is removed first and the callback after it.
    const std::stop_callback kill(stop.get_token(), [&] { game.kill(); });
    state_.stop_senders.lock()->insert_or_assign(id(), stop);
    const ScopeExit forget([&] { state_.stop_senders.lock()->erase(id()); });

    report({.state = GameState::running});
    if (behavior_ == LaunchBehavior::minimize) frontend_.minimize_window();
    if (behavior_ == LaunchBehavior::hide) frontend_.hide_window();
    if (behavior_ != LaunchBehavior::keep) window_made_way = true;

    // Exit code 1 counts as a crash if the game ended by itself, but not if a stop was requested,
    // since a killed game does not succeed either.
    const platform::ExitStatus status = game.wait();
    return {.state = GameState::exited,
            .crashed = !status.succeeded() && !stop.stop_requested(),
            .code = status.code};
  }

  void record_time(uint64_t start, uint64_t secs) const {
    optional_step("play time", [&] {
      // Adds to the stored record, not to the copy in the request, which dates from before the
      // game and may be out of date by now.
      update_instance(state_.data_dir, id(), [&](Instance& stored) {
        stored.played_secs += secs;
        stored.last_played = unix_now();
      });
    });
    record_play_session(ui_, id(), start, secs);
  }

  /// The id is free by the time that the page hears of the end, so it can start the game again.
  void end(GameStatus status) const {
    state_.running_instances.erase(id());
    report(std::move(status));
  }

  // Fills in the id for every status, so callers leave it out.
  void report(GameStatus status) const {
    status.id = id();
    frontend_.emit_event("status", status);
  }

  AppState& state_;
  UiState& ui_;
  Frontend& frontend_;
  LaunchRequest request_;
  // Must stay declared after request_: members are initialised in this order, and the folder is
  // worked out from the request's id.
  fs::path game_dir_;
  InstanceLaunchOptions options_;
  LaunchBehavior behavior_ = LaunchBehavior::keep;
};

}  // namespace

// Blocks the calling thread until the game has ended or its start has failed.
void launch_task(AppState& state, UiState& ui, Frontend& frontend, LaunchRequest request) {
  LaunchTask(state, ui, frontend, std::move(request)).run();
}

void stop_game(AppState& state, const std::string& id) {
  // The lock is held while request_stop runs the kill callback on this thread, so watch cannot
  // remove the sender meanwhile. The callback must therefore not lock this map.
  const auto senders = state.stop_senders.lock();
  if (const auto sender = senders->find(id); sender != senders->end())
    sender->second.request_stop();
}

}  // namespace orvel
