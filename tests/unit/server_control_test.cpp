#include "servers/control.h"
#include "servers/running_server.h"
#include "support.h"

namespace orvel::servers {
namespace {

using namespace std::chrono_literals;

// The launcher's real limits, a minute and half a minute, are too long to test through commands.
class ServerControl : public testing::Test, Frontend {
 protected:
  /// A process that never obeys "stop".
  std::shared_ptr<RunningServer> begin_run(Status status) {
    auto run = std::make_shared<RunningServer>(platform::shell_command("sleep 600"));
    state.maps.lock()->claimed["a"] = {.status = status, .run = run};
    return run;
  }

  void TearDown() override { tasks.shut_down(); }

  TaskPool tasks;
  ServerState state{.http_client = build_http_client(), .frontend = *this, .tasks = tasks};

 private:
  void send_event(std::string_view /*name*/, std::string /*payload*/) override {}
};

TEST_F(ServerControl, TheWatchdogKillsItsOwnRunOnly) {
  const auto first = begin_run(Status::running);
  stop_server(state, "a", 200ms);
  const auto next = begin_run(Status::stopping);
  EXPECT_TRUE(first->process.wait_for(60s));
  EXPECT_FALSE(next->process.wait_for(0s));
  EXPECT_THAT(read_server_console(state, "a"),
              testing::ElementsAre("[Orvel] The server did not stop in time, it is being killed."));
}

TEST_F(ServerControl, AServerThatOutlastsTheExitIsKilled) {
  const auto run = begin_run(Status::running);
  stop_all_servers(state, 1ms);
  EXPECT_TRUE(run->process.wait_for(60s));
}

}  // namespace
}  // namespace orvel::servers
