#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "json/form.h"

namespace orvel {

enum class GameState { installing, running, exited, error };

constexpr auto json_texts(GameState) {
  return json::texts("installing", "running", "exited", "error");
}

/// The payload of "status".
struct GameStatus {
  std::string id;
  GameState state = GameState::installing;
  std::optional<std::string> message;  ///< of an error
  bool crashed = false;
  std::optional<int> code;  ///< of an exit; none when a signal ended the game

  static constexpr auto json_form = json::object(
      "GameStatus", json::optional("code", &GameStatus::code),
      json::required("crashed", &GameStatus::crashed), json::required("id", &GameStatus::id),
      json::optional("message", &GameStatus::message), json::required("state", &GameStatus::state));
};

/// The payload of "progress".
struct GameProgress {
  std::string id;
  size_t done = 0;
  size_t total = 0;

  static constexpr auto json_form = json::object(
      "GameProgress", json::required("done", &GameProgress::done),
      json::required("id", &GameProgress::id), json::required("total", &GameProgress::total));
};

}  // namespace orvel
