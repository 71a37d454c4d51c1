// The logging path on the main thread: a line allocates nothing once its texts have room,
// and a handler that logs while an entry is being handled leaves that entry as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoggerTestSupport.h"
#include "framework/events/PlixEvent.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "platform/console/Console.h"
#include "tests/support/AllocationCounter.h"

namespace plix {
namespace {

using testing::LoggerTest;

TEST_F(LoggerTest, AHandlerThatLogsLeavesTheEntryItIsHandlingAsItWas) {
    PlixLogger::Init(Config());
    bool nested = false;
    PlixLogger::EvLog.Subscribe([&](const LogItem& log) {
        if (nested || log.Msg != "outer") return;
        nested = true;
        PlixLogger::Warn(ELogTag::Debug, "inner {0}", 2);
        EXPECT_EQ(log.Msg, "outer") << "the nested line wrote over the entry being handled";
        EXPECT_EQ(log.Type, ELogType::Info);
    });
    Collect();
    PlixLogger::Info(ELogTag::Saves, "outer");
    EXPECT_EQ(*collected, (std::vector<std::string>{"DM_LOG:: Debug|inner 2", "DM_LOG:: Saves|outer"}));
    // The console link printed both, each with its own level and text.
    const auto warnings = console.Texts(tapcast::platform::ConsoleKind::Warning);
    const auto logs = console.Texts(tapcast::platform::ConsoleKind::Log);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "[Warning][DM_LOG:: Debug] inner 2");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back(), "[Info][DM_LOG:: Saves] outer");
}

// Without the fixture's recorder: a recorder keeps every message and so allocates by design.
TEST(LoggerAlloc, AWarmLineAllocatesNothingThroughConsoleFileAndCustomLinks) {
    const bool echo = tapcast::platform::Console::Echo();
    tapcast::platform::Console::SetEcho(false);
    PlixLoggerConfig config;
    config.MinimalLogType = ELogType::Verbose;
    config.CustomListenersCount = 1;
    PlixLogger::Init(config);
    std::size_t seen = 0;
    PlixLogger::SetCustomListener(0, [&seen](const LogItem& log) { seen += log.Msg.size(); });
    const auto lines = [] {
        for (int i = 0; i < 20; ++i) {
            PlixLogger::Verb(ELogTag::Debug, "TimeService:: GameSecs {0} | RealSecs {1}", 1234.5 + i, 99.25);
            PlixLogger::Warn(ELogTag::Saves, "a plain warning of the saver that is longer than a short string");
        }
    };
    lines();  // the kept texts and buffers get their room
    EXPECT_EQ(tapcast::testing::AllocationsOf(lines), 0);
    EXPECT_GT(seen, 0u);
    PlixLogger::Init({});
    tapcast::platform::Console::SetEcho(echo);
}

// Handlers here capture one pointer, as the logger's links do: a wider capture makes each
// copy of the handler allocate, which is std::function's and not the event's.
TEST(PlixEventRaise, AWarmRaiseAllocatesNothingAndANestedRaiseSeesItsOwnHandlers) {
    struct Seen {
        PlixEvent<int> event;
        std::vector<int> order;
        PlixEvent<int>::HandlerId late = 0;
    } s;
    s.order.reserve(16);
    s.event.Subscribe([p = &s](const int& v) {
        p->order.push_back(v);
        if (v == 1) p->event.Raise(2);  // nested: runs every handler again, from a copy of its own
    });
    s.event.Subscribe([p = &s](const int& v) {
        p->order.push_back(10 + v);
        if (v == 1 && p->late == 0) p->late = p->event.Subscribe([p](const int& w) { p->order.push_back(100 + w); });
    });
    s.event.Raise(1);
    // The handler added during the first raise runs from the next raise on.
    EXPECT_EQ(s.order, (std::vector<int>{1, 2, 12, 11}));
    s.order.clear();
    s.event.Raise(3);
    EXPECT_EQ(s.order, (std::vector<int>{3, 13, 103}));
    s.order.clear();
    EXPECT_EQ(tapcast::testing::AllocationsOf([&] { s.event.Raise(4); }), 0);
    EXPECT_EQ(s.order, (std::vector<int>{4, 14, 104}));
}

}  // namespace
}  // namespace plix
