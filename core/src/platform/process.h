#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/time.h"
#include "platform/file.h"

namespace orvel::platform {

using Environment = std::vector<std::pair<std::string, std::string>>;

enum class Stream { discard, inherit, pipe };

/// How to start a program. No shell reads any of it.
struct Command {
  std::string program;  ///< a path, or a name that is looked up on `PATH`
  std::vector<std::string> arguments;
  fs::path folder;          ///< empty: the launcher's own
  Environment environment;  ///< laid over the launcher's own
  Stream input = Stream::discard;
  Stream output = Stream::discard;
  Stream errors = Stream::discard;
};

/// The command that has the system's shell run a line which the user wrote.
Command shell_command(const std::string& line);

struct ExitStatus {
  std::optional<int> code;  ///< none when a signal ended the process

  bool succeeded() const { return code == 0; }
};

/// One end of a pipe. Its waits throw `Stopped` at shutdown.
class Pipe {
 public:
  Pipe() = default;
  explicit Pipe(Handle handle) : handle_(std::move(handle)) {}

  /// Waits for the next bytes; empty at the end.
  std::string read();
  /// The next line without its line feed; nothing at the end. Once `limit` bytes have come without
  /// a line feed, they count as a line.
  std::optional<std::string> read_line(size_t limit = std::string::npos);
  void write(std::string_view bytes);

  const Handle& handle() const { return handle_; }

 private:
  Handle handle_;
  std::string unread_;
  size_t line_start_ = 0;
};

struct Captured {
  ExitStatus status;
  std::string output;
  std::string errors;
};

/// A child process in a process group of its own. Unless it was detached, destroying the object
/// kills a process that still runs. It is always reaped.
class Process {
 public:
  explicit Process(const Command& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // Open for the streams that the command asked to have piped.
  Pipe input;
  Pipe output;
  Pipe errors;

  /// Waits for the end. Throws `Stopped` at shutdown.
  ExitStatus wait() const;
  /// Nothing when the time passes first.
  std::optional<ExitStatus> wait_for(Duration limit) const;
  /// Kills the whole group at once. Any thread may call it, also after the end.
  void kill() const;
  /// Lets the process outlive this object and the launcher.
  void detach() { detached_ = true; }

 private:
  friend std::optional<Captured> run_captured(Command command, std::optional<Duration> limit);
  struct Child;

  std::shared_ptr<Child> child_;
  bool detached_ = false;
};

/// Runs a program to its end and gives the last megabyte of each of its outputs. When the limit
/// passes first, the program is killed and the result is nothing.
std::optional<Captured> run_captured(Command command, std::optional<Duration> limit = std::nullopt);

}  // namespace orvel::platform
