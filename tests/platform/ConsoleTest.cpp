/*
 * Checks the static Console: what a ConsoleRecorder collects, which stream a message is echoed to,
 * and how listeners behave when they write, unsubscribe or hear several threads at once. The echo
 * switch and the listeners belong to the whole process, so a test has to leave them as it found
 * them, through the scope of a recorder or by explicit calls. Messages are observed through a
 * recorder, through captured streams or through listeners the test subscribes itself.
 */
#include "platform/console/Console.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

namespace tapcast::platform {
namespace {

TEST(Console, RecordsEveryKindInOrderAndRestoresEcho) {
    ASSERT_TRUE(Console::Echo());
    {
        // The recorder turns echo off for as long as it lives. The inner block ends that life
        // early, so the restored switch can be checked below.
        ConsoleRecorder recorder;
        EXPECT_FALSE(Console::Echo());
        Console::Log("plain");
        Console::LogWarning("careful");
        Console::LogError("broken");
        Console::LogException("thrown", "at Update");
        EXPECT_EQ(recorder.Messages(), (std::vector<ConsoleMessage>{{ConsoleKind::Log, "plain", ""},
                                                                    {ConsoleKind::Warning, "careful", ""},
                                                                    {ConsoleKind::Error, "broken", ""},
                                                                    {ConsoleKind::Exception, "thrown", "at Update"}}));
        EXPECT_EQ(recorder.Texts(ConsoleKind::Warning), std::vector<std::string>{"careful"});
        recorder.Clear();
        EXPECT_TRUE(recorder.Messages().empty());
    }
    EXPECT_TRUE(Console::Echo());
}

TEST(Console, PlainGoesToStdoutTheRestToStderr) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Echo has to be on here, or both captured strings would be empty.
    Console::Log("to out");
    Console::LogWarning("to err");
    Console::LogError("also err");
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "to out\n");
    EXPECT_EQ(err, "Warning: to err\nError: also err\n");
}

TEST(Console, ListenersMayWriteAndUnsubscribeWhileCalledFromManyThreads) {
    ConsoleRecorder recorder;
    // Declared before the listener because the lambda reads it by reference, and its value arrives
    // only when Subscribe returns.
    Console::ListenerId id = 0;
    int echoes = 0;
    id = Console::Subscribe([&](const ConsoleMessage& m) {
        if (m.text == "first") {
            Console::Log("echo");  // a listener may write: no deadlock
            Console::Unsubscribe(id);
            ++echoes;
        }
    });
    Console::Log("first");
    Console::Log("first");
    EXPECT_EQ(echoes, 1);

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) Console::Log("worker");
        });
    for (auto& t : threads) t.join();
    // The 3 are "first", the listener's nested "echo" and the second "first"; the 400 are 4
    // threads times 100 writes.
    EXPECT_EQ(recorder.Texts(ConsoleKind::Log).size(), 3u + 400u);
}

TEST(Console, AListenerThatWritesLeavesTheMessageItIsGivenAsItWasAndAWarmWriteAllocatesNothing) {
    const bool echo = Console::Echo();
    Console::SetEcho(false);
    std::vector<std::string> seen;
    seen.reserve(8);
    const Console::ListenerId writer = Console::Subscribe([&](const ConsoleMessage& m) {
        if (m.text != "outer") return;
        Console::LogWarning("inner");
        EXPECT_EQ(m.text, "outer") << "the nested write replaced the message being delivered";
        EXPECT_EQ(m.kind, ConsoleKind::Log);
    });
    bool keepTexts = true;
    int count = 0;
    const Console::ListenerId reader = Console::Subscribe([&](const ConsoleMessage& m) {
        ++count;
        if (keepTexts) seen.push_back(m.text);
    });
    Console::Log("outer");
    // "inner" comes first because the writer subscribed before the reader: its nested warning
    // reaches the reader before "outer" does.
    EXPECT_EQ(seen, (std::vector<std::string>{"inner", "outer"}));
    Console::Unsubscribe(writer);
    keepTexts = false;
    const auto writes = [] {
        for (int i = 0; i < 3; ++i) Console::LogWarning("a warning long enough to need the heap for a string");
    };
    // This unmeasured run is the warm-up. The reader has stopped keeping texts, since its own
    // copies would count as allocations.
    writes();
    count = 0;
    EXPECT_EQ(tapcast::testing::AllocationsOf(writes), 0);
    // Shows that the measured writes were really delivered: the count was reset after the warm-up.
    EXPECT_EQ(count, 3);
    Console::Unsubscribe(reader);
    Console::SetEcho(echo);
}

}  // namespace
}  // namespace tapcast::platform
