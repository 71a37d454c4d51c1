/*
 * Runs the real time server as a child process and checks it from outside, over HTTP and by exit
 * code. Answers are compared with this machine's own clock within two seconds, which leaves room
 * for the round trip. The tests cover the clock with and without the offset hooks, and the command
 * lines that end at once.
 */
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/Numbers.h"
#include "tests/modules/TimeServerProcess.h"

namespace tapcast::testing {
namespace {

double NowUnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Empty for no answer, for a status other than 200 and for a body that isn't a number, so callers
// assert has_value() before they read it.
std::optional<double> ServerSeconds(const TimeServerProcess& server, const std::string& path = "/") {
    const auto answer = server.Get(path);
    if (!answer || answer->first != 200) return std::nullopt;
    return platform::Numbers::Parse<double>(answer->second);
}

TEST(TimeServerTest, AnswersUnixSecondsAndMovesAheadByTheOffsetHook) {
    TimeServerProcess server({"--test-hooks"});
    ASSERT_TRUE(server.Running());

    const std::optional<double> now = ServerSeconds(server);
    ASSERT_TRUE(now.has_value());
    EXPECT_NEAR(*now, NowUnixSeconds(), 2.0);
    EXPECT_TRUE(ServerSeconds(server, "/any/path").has_value()) << "every GET path answers the time";

    ASSERT_TRUE(server.SetOffset(5400));
    const std::optional<double> ahead = ServerSeconds(server);
    ASSERT_TRUE(ahead.has_value());
    // Subtracting the current time leaves the offset alone: a server clock of now + 5400 gives
    // about 5400 here.
    EXPECT_NEAR(*ahead - NowUnixSeconds(), 5400, 2.0);
    const auto offset = server.Get("/offset");
    ASSERT_TRUE(offset.has_value());
    EXPECT_EQ(offset->second, "5400.000");

    // Besides plain junk these cover the near misses: non-finite names, a decimal comma, and
    // 1e999, which is beyond the range of a double.
    for (const char* bad : {"", "abc", "nan", "inf", "1,5", "1e999"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(server.PostOffset(bad), 400);
    }
    // Stop forgets the process id, so the destructor's own Stop sends no second signal.
    EXPECT_EQ(server.Stop(), 0) << "SIGTERM ends it cleanly";
}

TEST(TimeServerTest, HooksExistOnlyWhenAskedFor) {
    TimeServerProcess server;
    ASSERT_TRUE(server.Running());
    // A 404 shows the server is up but has no such path; no answer at all would give -1.
    EXPECT_EQ(server.PostOffset("5400"), 404);
    const std::optional<double> now = ServerSeconds(server);
    ASSERT_TRUE(now.has_value());
    EXPECT_NEAR(*now, NowUnixSeconds(), 2.0);
}

TEST(TimeServerTest, StartOffsetIsATestHookToo) {
    TimeServerProcess ahead({"--test-hooks", "--offset", "-3600"});
    ASSERT_TRUE(ahead.Running());
    const std::optional<double> now = ServerSeconds(ahead);
    ASSERT_TRUE(now.has_value());
    EXPECT_NEAR(*now - NowUnixSeconds(), -3600, 2.0);
}

TEST(TimeServerTest, BadCommandLinesAreRefused) {
    // Arguments after the program path; the first case, with none, shows that the port is
    // required.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {{}, 2},
        {{"--port"}, 2},
        {{"--port", "x"}, 2},
        {{"--port", "70000"}, 2},
        {{"--port", "0", "--offset", "10"}, 2},  // an offset needs the test hooks
        {{"--port", "0", "--test-hooks", "--offset", "nan"}, 2},
        {{"--port", "0", "--verbose"}, 2},
        {{"--help"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // RunToExit waits without a time limit, so a line the server accepted would hang here
        // instead of failing. A program that couldn't be executed exits with 127, which matches no
        // case.
        EXPECT_EQ(TimeServerProcess::RunToExit(c.args), c.exitCode);
    }
}

}  // namespace
}  // namespace tapcast::testing
