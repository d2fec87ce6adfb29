/*
 * Starts child processes with `posix_spawnp`, reads and writes their pipes and waits for their
 * end. Constructing a `Process` spawns the child and gives a shared `Child` to a detached thread,
 * which stores the exit code and then raises a signal. The waits here poll the handle of that
 * signal, so one call can watch for the end, for output and for a deadline together.
 * `run_captured` builds on this and leaves the killing of an overdue program to the destructor.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <thread>

#include "base/scope_exit.h"
#include "base/stop.h"
#include "platform/linux/posix.h"

namespace orvel::platform {
namespace {

constexpr size_t CAPTURE_LIMIT = size_t{1024} * 1024;

// The `posix_spawn` functions return their error number instead of setting `errno`.
void check_spawn(int error) {
  if (error != 0) throw_system_error(error);
}

// The pointers borrow from `texts`, which must outlive the list unchanged. The null at the end is
// how the child's argument and environment arrays are terminated.
std::vector<char*> c_list(const std::vector<std::string>& texts) {
  std::vector<char*> list;
  list.reserve(texts.size() + 1);
  for (const std::string& text : texts) list.push_back(const_cast<char*>(c_text(text)));
  list.push_back(nullptr);
  return list;
}

// Each name is removed before it is added, so the last of several changes to it wins. The prefix
// includes the equals sign: a change to `PATH` leaves `PATHEXT=x` alone. An empty value sets the
// variable to empty and does not unset it.
std::vector<std::string> environment_with(const Environment& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) entries.emplace_back(*entry);
  for (const auto& [name, value] : changes) {
    const std::string prefix = name + '=';
    std::erase_if(entries, [&](const std::string& entry) { return entry.starts_with(prefix); });
    entries.push_back(prefix + value);
  }
  return entries;
}

/// Sets up one standard stream. Gives the child's end of a pipe, which must stay open until the
/// start.
Handle connect(posix_spawn_file_actions_t& actions, int number, Stream stream, Pipe& ours) {
  if (stream == Stream::discard) {
    check_spawn(posix_spawn_file_actions_addopen(&actions, number, "/dev/null", O_RDWR, 0));
  }
  // An inherited stream needs no action, since the child keeps the launcher's descriptor.
  if (stream != Stream::pipe) return Handle();
  std::array<int, 2> ends{};
  checked([&] { return ::pipe2(ends.data(), O_CLOEXEC); });
  // `pipe2` gives the reading end first. After the swap, `ends[0]` is ours in either direction.
  if (number == STDIN_FILENO) std::swap(ends[0], ends[1]);
  ours = Pipe(Handle(ends[0]));
  Handle theirs(ends[1]);
  // Only our end stops blocking; the child sees an ordinary pipe.
  checked([&] { return ::fcntl(ends[0], F_SETFL, O_NONBLOCK); });
  // The copy made by dup2 loses the close-on-exec flag, so it survives in the child while the
  // originals close.
  check_spawn(posix_spawn_file_actions_adddup2(&actions, theirs.native(), number));
  return theirs;
}

pid_t spawn(const Command& command, Process& process) {
  posix_spawn_file_actions_t actions;
  check_spawn(posix_spawn_file_actions_init(&actions));
  const ScopeExit free_actions([&] { posix_spawn_file_actions_destroy(&actions); });
  // File actions run in the order they were added, so the streams must be in place before
  // everything above them is closed. Our copies of the child's ends close on return; if they
  // stayed open, reading would never reach the end.
  const std::array child_ends{connect(actions, STDIN_FILENO, command.input, process.input),
                              connect(actions, STDOUT_FILENO, command.output, process.output),
                              connect(actions, STDERR_FILENO, command.errors, process.errors)};
  // Libraries open descriptors too, and not all of them close on exec.
  check_spawn(posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1));
  if (!command.folder.empty()) {
    check_spawn(posix_spawn_file_actions_addchdir_np(&actions, c_text(command.folder.native())));
  }

  posix_spawnattr_t attributes;
  check_spawn(posix_spawnattr_init(&attributes));
  const ScopeExit free_attributes([&] { posix_spawnattr_destroy(&attributes); });
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGPIPE);  // The launcher ignores it, and that would be inherited.
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // A new session makes the child the leader of a group whose id is its own pid, which `kill`
  // relies on.
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> arguments{command.program};
  arguments.insert(arguments.end(), command.arguments.begin(), command.arguments.end());
  const auto environment = environment_with(command.environment);
  pid_t pid = 0;
  check_spawn(posix_spawnp(&pid, c_text(command.program), &actions, &attributes,
                           c_list(arguments).data(), c_list(environment).data()));
  return pid;
}

/// Appends what a ready pipe holds, or closes it at its end.
void capture(Pipe& pipe, std::string& text) {
  const std::string piece = pipe.read();
  // A pipe at its end counts as ready forever, so keeping it would make the loop in `run_captured`
  // spin.
  if (piece.empty()) pipe = Pipe();
  text += piece;
  // Keeps the tail: a text of 1,048,600 bytes loses its first 24.
  if (text.size() > CAPTURE_LIMIT) text.erase(0, text.size() - CAPTURE_LIMIT);
}

}  // namespace

Command shell_command(const std::string& line) {
  return {.program = "sh", .arguments = {"-c", line}};
}

// The buffer is as large as a Linux pipe is by default, which the final reads of `run_captured`
// count on.
std::string Pipe::read() {
  wait_ready({{handle_}});
  std::array<char, 65536> bytes;
  const auto length = checked([&] { return ::read(handle_.native(), bytes.data(), bytes.size()); });
  return {bytes.data(), static_cast<size_t>(length)};
}

// Lines already given stay in `unread_` until more bytes are needed. After reading "ab\ncd\nef",
// the first call gives "ab" and moves `line_start_` to 3, the second gives "cd" and moves it to 6,
// and the third erases six bytes and reads on after "ef".
std::optional<std::string> Pipe::read_line(size_t limit) {
  size_t end = unread_.find('\n', line_start_);
  while (end == std::string::npos) {
    unread_.erase(0, std::exchange(line_start_, 0));
    // Tested only before another read, so the result can be longer than `limit` by almost a whole
    // read.
    if (unread_.size() >= limit) return std::exchange(unread_, {});
    const std::string piece = read();
    if (piece.empty())
      return unread_.empty() ? std::nullopt : std::optional(std::exchange(unread_, {}));
    unread_ += piece;
    // The older bytes hold no line feed, so only the new piece is searched.
    end = unread_.find('\n', unread_.size() - piece.size());
  }
  const size_t start = std::exchange(line_start_, end + 1);
  return unread_.substr(start, end - start);
}

void Pipe::write(std::string_view bytes) { write_all(handle_, bytes); }

/// Shared by the `Process` and the thread that watches for its end. The child is reaped only when
/// both have let go, so its id cannot pass to another process while `kill` may still use it.
struct Process::Child {
  pid_t pid = 0;
  // Stays -1 when a signal ended the child.
  std::atomic<int> code = -1;
  Signal ended;

  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    // The pid is still 0 when spawning failed, and `waitpid` would take 0 to mean any child in the
    // launcher's group.
    if (pid > 0) ::waitpid(pid, nullptr, WNOHANG);
  }

  void watch() {
    siginfo_t info{};
    // `WNOWAIT` leaves the ended child unreaped, which keeps its id reserved.
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 &&
           errno == EINTR) {
    }
    // Stored before the signal is raised, so whoever sees the signal reads the final code.
    if (info.si_code == CLD_EXITED) code = info.si_status;
    ended.raise();
  }

  ExitStatus status() const { return {code >= 0 ? std::optional<int>(code) : std::nullopt}; }
};

Process::Process(const Command& command) : child_(std::make_shared<Child>()) {
  child_->pid = spawn(command, *this);
  std::thread([child = child_] { child->watch(); }).detach();
}

Process::~Process() {
  if (detached_) return;
  attempt([&] {
    const StopScope shielded;
    // A child that has already ended is not killed, and neither is anything it left running in its
    // group.
    if (wait_for(Duration::zero())) return;
    kill();
    wait();
  });
}

ExitStatus Process::wait() const {
  wait_ready({{child_->ended.handle()}});
  return child_->status();
}

std::optional<ExitStatus> Process::wait_for(Duration limit) const {
  if (!wait_ready({{child_->ended.handle()}}, Clock::now() + limit)) return std::nullopt;
  return child_->status();
}

void Process::kill() const { ::kill(-child_->pid, SIGKILL); }

std::optional<Captured> run_captured(Command command, std::optional<Duration> limit) {
  command.output = command.errors = Stream::pipe;
  const auto deadline = limit ? std::optional(Clock::now() + *limit) : std::nullopt;
  Process process(command);
  Captured captured;
  // The end of the process ends the reading: something it left running may keep the pipes open.
  while (true) {
    throw_if_stopped();
    const auto ready = wait_ready(
        {{process.child_->ended.handle()}, {process.output.handle()}, {process.errors.handle()}},
        deadline);
    // An empty result does not equal 0, so running out of time is not mistaken for the end.
    if (ready == 0) break;
    // A program that prints without pause keeps a pipe ready, so the clock is checked as well.
    // Returning destroys `process`, which kills the group.
    if (!ready || (deadline && Clock::now() >= *deadline)) return std::nullopt;
    ready == 1 ? capture(process.output, captured.output)
               : capture(process.errors, captured.errors);
  }
  // One read empties a pipe.
  if (wait_ready({{process.output.handle()}}, Clock::now()))
    capture(process.output, captured.output);
  // A deadline of now only asks whether bytes are there, so a pipe that a grandchild holds open
  // cannot block.
  if (wait_ready({{process.errors.handle()}}, Clock::now()))
    capture(process.errors, captured.errors);
  captured.status = process.wait();
  return captured;
}

}  // namespace orvel::platform
