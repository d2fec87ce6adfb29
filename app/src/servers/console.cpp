/*
 * Turns a server's raw output into log events and keeps its status and player list up to date from
 * what the lines say. The pump reads until the pipe ends; each line is cleaned, sent to the page
 * and then searched for the ready message and for players who come and go.
 */
#include "servers/console.h"

#include <algorithm>

#include "base/text.h"

namespace orvel::servers {
namespace {

constexpr char ESCAPE = '\x1b';
/// Output without line ends is broken up, or it would grow without bound.
constexpr size_t LONG_LINE_BYTES = size_t{16} * 1024;

/// Changes a claimed server under the lock, and tells the page if `change` says so.
template <class Change>
void change_activity(ServerState& state, const std::string& id, Change change) {
  {
    // The inner block frees the lock before the page is told. The change itself runs under the
    // lock and must not take it again.
    const auto maps = state.maps.lock();
    const auto found = maps->claimed.find(id);
    if (found == maps->claimed.end() || !change(found->second)) return;
  }
  emit_server_status(state, id);
}

void note_readiness(ServerState& state, const std::string& id, const std::string& line) {
  // Both parts are required, as in: Done (5.1s)! For help, type "help".
  if (!contains(line, "Done (") || !contains(line, "For help, type")) return;
  change_activity(state, id, [](Activity& activity) {
    // Only a starting server becomes running, so a repeated line changes nothing and one in
    // another state keeps it.
    if (activity.status != Status::starting) return false;
    activity.status = Status::running;
    return true;
  });
}

std::optional<std::string> name_before(std::string_view message, std::string_view ending) {
  if (!message.ends_with(ending)) return std::nullopt;
  return trim(message.substr(0, message.size() - ending.size()));
}

void note_players(ServerState& state, const std::string& id, std::string_view line) {
  constexpr std::string_view PREFIX_END = "]: ";
  // In "[12:00:00] [Server thread/INFO]: Alex joined the game" the first "]: " ends the prefix,
  // which leaves "Alex joined the game".
  const size_t prefix = line.find(PREFIX_END);
  if (prefix == std::string_view::npos) return;
  const std::string message = trim(line.substr(prefix + PREFIX_END.size()));

  if (const auto joined = name_before(message, " joined the game")) {
    if (contains(*joined, " ") || joined->starts_with('<')) return;  // Someone's chat.
    change_activity(state, id, [&](Activity& activity) {
      // A name that is already listed is not added twice.
      if (std::ranges::count(activity.players, *joined) == 0) activity.players.push_back(*joined);
      return true;
    });
  } else if (const auto left = name_before(message, " left the game")) {
    change_activity(state, id, [&](Activity& activity) {
      std::erase(activity.players, *left);
      return true;
    });
  }
}

}  // namespace

std::string clean_console_line(std::string_view text) {
  // For text of line ends alone the search gives npos; adding 1 wraps it to 0 and leaves an empty
  // line.
  text = text.substr(0, text.find_last_not_of("\r\n") + 1);
  std::string line;
  for (size_t at = 0; at < text.size(); ++at) {
    // After an escape and '[', everything up to the first ASCII letter is skipped, and the loop
    // steps over the letter: "\x1b[31mRed" gives "Red". An unfinished sequence swallows the rest
    // of the line; an escape without '[' is dropped alone.
    if (text[at] != ESCAPE) {
      line += text[at];
    } else if (text.substr(at + 1).starts_with('[')) {
      while (at < text.size() && !is_ascii_letter(text[at])) ++at;
    }
  }
  return line;
}

void handle_console_line(ServerState& state, const std::string& id, std::string_view text) {
  const std::string line = clean_console_line(text);
  if (trim(line).empty()) return;
  // The line is sent first, so the page has it before any status change that it causes.
  emit_server_log(state, id, line);
  note_readiness(state, id, line);
  note_players(state, id, line);
}

void pump_server_output(ServerState& state, const std::string& id, platform::Pipe& pipe) {
  // A longer line arrives in pieces, and each piece is handled as a line of its own.
  while (const auto line = pipe.read_line(LONG_LINE_BYTES))
    handle_console_line(state, id, lossy_utf8(*line));
}

}  // namespace orvel::servers
