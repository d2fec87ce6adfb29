/*
 * Runs real shell commands to check output capture, time limits and killing, then parses Java
 * version reports.
 */
#include "java/probe.h"
#include "support.h"

namespace orvel::platform {
namespace {

TEST(Process, CapturesBothOutputsWithoutWaitingForWhatWasLeftRunning) {
  // The background `sleep` inherits both outputs, so waiting for them to close would take five
  // seconds.
  Command command = shell_command("sleep 5 & echo $GREETING; head -c 300000 /dev/zero >&2; exit 3");
  command.environment = {{"GREETING", "first"}, {"GREETING", "last"}};
  const auto run = run_captured(command);
  EXPECT_EQ(run->status.code, 3);
  EXPECT_EQ(run->output, "last\n");
  EXPECT_EQ(run->errors.size(), 300'000U);
  // `yes` never ends, so the time limit leaves no result.
  EXPECT_FALSE(run_captured(shell_command("yes"), Duration(20)));
}

TEST(Process, AKillEndsTheWholeGroupAndLeavesNoExitCode) {
  Command command = shell_command("sleep 600 & read line; echo $line; wait");
  command.input = command.output = Stream::pipe;
  Process process(command);
  process.input.write("hello\n");
  // The echoed line proves that `sleep` was already started before the kill.
  EXPECT_EQ(process.output.read_line(), "hello");
  process.kill();
  EXPECT_EQ(process.wait().code, std::nullopt);
  EXPECT_EQ(process.output.read_line(), std::nullopt);  // `sleep` held the pipe too.
}

TEST(Java, TheMajorVersionIsReadFromTheReport) {
  // A leading 1 means the second number is the major version.
  EXPECT_EQ(parse_java_major(R"(java version "1.8.0_392")"), 8U);
  EXPECT_EQ(parse_java_major(R"(openjdk version "25-ea" 2025)"), 25U);
  for (const char* report : {R"(version "17)", R"("1")", R"("v17")"})
    EXPECT_EQ(parse_java_major(report), std::nullopt) << report;
}

}  // namespace
}  // namespace orvel::platform
