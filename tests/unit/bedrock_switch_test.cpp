/*
 * Switches Bedrock profiles while one kind of system call fails, and checks what the game then
 * finds in its folder. Each case builds a fresh directory with the game's own world and one in
 * profile "a", and goes to the starting profile. The switch under test runs on a thread of its own
 * behind a seccomp filter. The main thread, which has no filter, then inspects the result and
 * switches back to prove that nothing was lost.
 */
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <thread>

#include "bedrock/switching.h"
#include "support.h"

namespace orvel {
namespace {

using SystemCalls = std::vector<uint32_t>;

#ifdef SYS_mkdir
// Some architectures have only the "at" forms. Where both exist, both must be blocked, since the C
// library may use either.
const SystemCalls CREATE{SYS_mkdir, SYS_mkdirat};
const SystemCalls MOVE{SYS_rename, SYS_renameat, SYS_renameat2};
const SystemCalls REMOVE{SYS_unlink, SYS_unlinkat};
const SystemCalls LINK{SYS_symlink, SYS_symlinkat};
#else
const SystemCalls CREATE{SYS_mkdirat};
const SystemCalls MOVE{SYS_renameat, SYS_renameat2};
const SystemCalls REMOVE{SYS_unlinkat};
const SystemCalls LINK{SYS_symlinkat};
#endif

/// Has the kernel fail these calls for the rest of the thread's life. Permissions could not: they
/// do not bind root, and are the same for each step.
void break_calls(const SystemCalls& calls) {
  // The program first loads the call's number. Each call then adds a comparison and a failing
  // return: a match goes on to the return, a mismatch jumps over it. Two calls make six
  // instructions, counting the load and the final permission.
  std::vector<sock_filter> rules{{BPF_LD | BPF_W | BPF_ABS, 0, 0, offsetof(seccomp_data, nr)}};
  for (const uint32_t call : calls) {
    rules.push_back({BPF_JMP | BPF_JEQ | BPF_K, 0, 1, call});
    rules.push_back({BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ERRNO | EIO});
  }
  rules.push_back({BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW});
  const sock_fprog filter{static_cast<uint16_t>(rules.size()), rules.data()};
  // Without this, the kernel refuses a filter from a process that lacks privileges, so it must
  // come first.
  ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
  ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter), 0);
}

TEST(BedrockSwitch, TheGamesOwnDataSurvivesAFailureAtAnyStep) {
  struct Case {
    std::string from, to;
    SystemCalls broken;
    std::string error;
    std::string game_reads;
  };
  // The last column shows how far the switch had come. From "a" to "b", a failed link leaves the
  // own data back in place. From "a" to "default", a failed move leaves nothing there, because the
  // link is already gone.
  for (const auto& [from, to, broken, error, game_reads] : std::vector<Case>{
           {"default", "b", CREATE, "", "own"},
           {"default", "b", MOVE, "Could not move the original data: ", "own"},
           {"default", "b", LINK, "Could not link the folder: ", "own"},
           {"a", "b", CREATE, "", "a"},
           {"a", "b", REMOVE, "Could not remove the folder link: ", "a"},
           {"a", "b", LINK, "Could not link the folder: ", "own"},
           {"a", "default", REMOVE, "Could not remove the folder link: ", "a"},
           {"a", "default", MOVE, "Could not move the original data back: ", "nothing"},
       }) {
    SCOPED_TRACE(fmt::format("{} to {}: {}", from, to, error));
    const TempDir dir;
    const BedrockPaths paths{dir / "Users", dir / "profiles"};
    const fs::path world = dir.write("Users/world", "own");
    dir.write("profiles/a/world", "a");
    switch_bedrock_profile(paths, from);

    std::string reply;
    // A filter cannot be taken off again, so it has to end with its thread. The join also makes
    // reply ready to read.
    std::thread([&] {
      break_calls(broken);
      reply = error_of([&] { switch_bedrock_profile(paths, to); });
    }).join();
    EXPECT_EQ(reply, error + "Input/output error (os error 5)");
    EXPECT_EQ(read_file_if_exists(world).value_or("nothing"), game_reads);

    // One ordinary switch must recover from each of these states, including the one where the game
    // found nothing.
    switch_bedrock_profile(paths, "default");
    EXPECT_THAT(dir.files(), testing::ElementsAre("Users/world", "profiles/a/world"));
    EXPECT_EQ(read_file(world), "own");
  }
}

}  // namespace
}  // namespace orvel
