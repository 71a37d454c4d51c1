/*
 * Exercises the modules' static logger through its five events: which levels pass, in what order
 * handlers run, and what happens when they change or throw during a raise or are added from
 * several threads. The level and the handlers are shared by the whole process, and Init sets the
 * one and clears the other, so it runs before and after each test. Handlers therefore have to be
 * added after Init, never before it.
 */
#include "modules/logger/ModulesLogger.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tapcast::modules {
namespace {

// Which of the five events got a line, in delivery order.
class ModulesLoggerTest : public ::testing::Test {
protected:
    void SetUp() override { ModulesLogger::Init(ELogLevel::Verbose); }
    // Handlers added by a test refer to the fixture or to its local variables, so they must be
    // gone before a later line could call them.
    void TearDown() override { ModulesLogger::Init(ELogLevel::Error); }

    void HookAll() {
        Hook(ModulesLogger::EvLogError, "error");
        Hook(ModulesLogger::EvLogWarning, "warning");
        Hook(ModulesLogger::EvLogInfo, "info");
        Hook(ModulesLogger::EvVerbose, "verbose");
        Hook(ModulesLogger::EvLogDummy, "dummy");
    }
    // Records each line as name, tag number and text: an error "e" with the tag Web becomes
    // "error:3:e". The name is captured by value because the handler outlives this call, and the
    // message view is copied into a string for the same reason.
    void Hook(ModulesLogEvent& event, std::string name) {
        event.Add([this, name](ELogTag tag, std::string_view msg) {
            got.push_back(name + ":" + std::to_string(static_cast<int>(tag)) + ":" + std::string(msg));
        });
    }
    // Each level gets its own tag and letter, so a line delivered to the wrong event shows up in
    // the comparison.
    static void LogEveryLevel() {
        ModulesLogger::Error(ELogTag::Web, "e");
        ModulesLogger::Warning(ELogTag::Ads, "w");
        ModulesLogger::Info(ELogTag::Offline, "i");
        ModulesLogger::Verbose(ELogTag::Cultures, "v");
        ModulesLogger::Dummy(ELogTag::DM, "d");
    }

    // Has no lock; the test with several threads uses an atomic counter in its place.
    std::vector<std::string> got;
};

TEST_F(ModulesLoggerTest, EachLevelLetsThroughItsOwnAndLowerLevelsAndDummyAlways) {
    struct Case {
        ELogLevel level;
        std::vector<std::string> delivered;
    };
    // The numbers are the values of ELogTag, so reordering that enum changes these rows.
    const Case cases[] = {
        {ELogLevel::Error, {"error:3:e", "dummy:13:d"}},
        {ELogLevel::Warning, {"error:3:e", "warning:1:w", "dummy:13:d"}},
        {ELogLevel::Info, {"error:3:e", "warning:1:w", "info:7:i", "dummy:13:d"}},
        {ELogLevel::Verbose, {"error:3:e", "warning:1:w", "info:7:i", "verbose:6:v", "dummy:13:d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // Also drops the handlers of the previous case, so HookAll must come after it and the
        // lines are not recorded twice.
        ModulesLogger::Init(c.level);
        EXPECT_EQ(ModulesLogger::LogLevel(), c.level);
        got.clear();
        HookAll();
        LogEveryLevel();
        EXPECT_EQ(got, c.delivered);
    }
}

TEST_F(ModulesLoggerTest, InitRemovesEveryHandlerAddedBefore) {
    HookAll();
    ModulesLogger::Init(ELogLevel::Verbose);
    LogEveryLevel();
    EXPECT_TRUE(got.empty());
}

TEST_F(ModulesLoggerTest, HandlersRunInTheOrderAddedAndLeaveByTheirId) {
    std::vector<int> order;
    ModulesLogEvent& event = ModulesLogger::EvLogInfo;
    const auto first = event.Add([&](ELogTag, std::string_view) { order.push_back(1); });
    event.Add([&](ELogTag, std::string_view) { order.push_back(2); });
    event.Add([&](ELogTag, std::string_view) { order.push_back(3); });
    ModulesLogger::Info(ELogTag::Web, "x");
    EXPECT_TRUE(event.Remove(first));
    // An id works once; removing it again reports false and leaves the other handlers alone.
    EXPECT_FALSE(event.Remove(first));
    ModulesLogger::Info(ELogTag::Web, "x");
    // The first line reaches 1, 2, 3 and the second only 2, 3.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 2, 3}));
}

TEST_F(ModulesLoggerTest, AHandlerAddedOrRemovedDuringARaiseCountsFromTheNextOne) {
    ModulesLogEvent& event = ModulesLogger::EvVerbose;
    int late = 0;
    // Declared ahead and captured by reference, because the id is known only after Add has
    // returned.
    ModulesLogEvent::HandlerId self = 0;
    self = event.Add([&](ELogTag, std::string_view) {
        // The handler goes on using its captures after removing itself, so the event must keep a
        // running handler alive until it returns.
        event.Remove(self);
        event.Add([&](ELogTag, std::string_view) { ++late; });
    });
    ModulesLogger::Verbose(ELogTag::Web, "first");
    EXPECT_EQ(late, 0);
    ModulesLogger::Verbose(ELogTag::Web, "second");
    // The second line finds only the counter added during the first one, so it counts once and a
    // single handler remains.
    EXPECT_EQ(late, 1);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST_F(ModulesLoggerTest, AThrowingHandlerReachesTheModuleThatLogged) {
    int after = 0;
    ModulesLogger::EvLogError.Add([](ELogTag, std::string_view) { throw std::runtime_error("handler"); });
    ModulesLogger::EvLogError.Add([&](ELogTag, std::string_view) { ++after; });
    EXPECT_THROW(ModulesLogger::Error(ELogTag::Web, "x"), std::runtime_error);
    // The exception leaves the raise at once, so handlers later in the order do not get the line.
    EXPECT_EQ(after, 0);
}

TEST_F(ModulesLoggerTest, HandlersComeAndGoFromManyThreadsWhileLinesAreLogged) {
    constexpr int THREADS = 8;
    constexpr int PER_THREAD = 200;
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    // Raises the event without pause while the other threads change its handler list.
    std::thread logger([&] {
        while (!stop.load()) ModulesLogger::Warning(ELogTag::Ads, "line");
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&] {
            // Each thread keeps its own ids, so the list needs no lock and a thread removes only
            // handlers it added itself.
            std::vector<ModulesLogEvent::HandlerId> ids;
            for (int i = 0; i < PER_THREAD; ++i)
                ids.push_back(ModulesLogger::EvLogWarning.Add([&](ELogTag, std::string_view) { ++calls; }));
            // Every second one leaves again.
            for (std::size_t i = 0; i < ids.size(); i += 2) EXPECT_TRUE(ModulesLogger::EvLogWarning.Remove(ids[i]));
        });
    }
    for (auto& t : threads) t.join();
    // Set only after the other threads have joined, so lines are being logged during all of their
    // changes.
    stop = true;
    logger.join();
    // Each thread removes the even positions, 100 of its 200, which leaves 8 * 100 = 800.
    EXPECT_EQ(ModulesLogger::EvLogWarning.HandlerCount(), static_cast<std::size_t>(THREADS * PER_THREAD / 2));
    // The number of calls so far depends on timing. With the logging thread joined, the count can
    // restart, and a single line must then reach each of the 800 handlers exactly once.
    calls = 0;
    ModulesLogger::Warning(ELogTag::Ads, "line");
    EXPECT_EQ(calls.load(), THREADS * PER_THREAD / 2);
}

}  // namespace
}  // namespace tapcast::modules
