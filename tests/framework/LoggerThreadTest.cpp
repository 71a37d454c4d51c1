/*
 * Checks how entries logged on other threads reach the handlers. Such an entry is queued with the
 * time of its making, and the handlers see it during a later frame step, after the component
 * updates. The tests join their workers before stepping the host, so the entries are certain to be
 * queued by then. Entries from one thread keep their order, while those of different threads may
 * mix.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "LoggerTestSupport.h"
#include "platform/time/CivilTime.h"

namespace plix {
namespace {

using testing::LoggerTest;

TEST_F(LoggerTest, AnEntryFromAnotherThreadArrivesAfterTheNextUpdateAndAfterMainThreadEntries) {
    PlixLogger::Init(Config());
    std::vector<std::string> got;
    std::vector<LogItem> items;
    PlixLogger::EvLog.Subscribe([&](const LogItem& log) {
        got.push_back(log.Msg + " @" + std::to_string(host.FrameCount()));
        items.push_back(log);
    });
    // Seen by an update in the frame: was the entry delivered before the updates?
    struct Probe : tapcast::platform::IFrameComponent {
        std::vector<std::string>* got;
        void Update() override { got->push_back("update"); }
    } probe;
    probe.got = &got;
    host.Add(probe);
    // Three steps bring the frame counter to 3. The clear that follows drops the probe's three
    // updates, so the lists below start empty at a known frame.
    host.StepFrames(3);
    got.clear();

    std::thread([] { PlixLogger::Warn(ELogTag::Ads, "from a worker"); }).join();
    PlixLogger::Info(ELogTag::Ads, "meanwhile on the main thread");
    EXPECT_EQ(got, std::vector<std::string>{"meanwhile on the main thread @3"});
    host.Step();
    EXPECT_EQ(got, (std::vector<std::string>{"meanwhile on the main thread @3", "update", "from a worker @4"}));
    // It keeps the time of its making, not of its delivery.
    EXPECT_EQ(tapcast::platform::ToCivil(items.back().Time).nanosecond, 300'000'000);
    // The probe is a local object and the host outlives it, so it has to be taken out before the
    // test ends.
    host.Remove(probe);
}

TEST_F(LoggerTest, EntriesOfManyThreadsKeepTheirOrderAndAllArrive) {
    PlixLogger::Init(Config());
    std::vector<std::string> got;
    PlixLogger::EvLog.Subscribe([&](const LogItem& log) { got.push_back(log.Msg); });
    constexpr int kThreads = 4, kEach = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) PlixLogger::Info(ELogTag::Ads, "{} {}", t, i);
        });
    for (auto& t : threads) t.join();
    // All workers have finished, yet nothing is delivered until the main thread steps a frame.
    EXPECT_TRUE(got.empty());
    host.Step();
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kThreads * kEach));
    // Holds the next number expected from each thread: after "2 0" and "2 1", next[2] is 2, so "2
    // 2" must come before "2 3".
    std::vector<int> next(kThreads, 0);
    for (const auto& msg : got) {
        // Reads a single digit, so the thread count must stay at ten or below.
        const int t = msg[0] - '0';
        EXPECT_EQ(msg, fmt::format("{} {}", t, next[t]));
        ++next[t];
    }

    // A later burst starts a new drain.
    std::thread([] { PlixLogger::Info(ELogTag::Ads, "later"); }).join();
    host.Step();
    EXPECT_EQ(got.back(), "later");
}

TEST_F(LoggerTest, ReInitDropsEntriesStillQueued) {
    PlixLogger::Init(Config());
    std::thread([] { PlixLogger::Info(ELogTag::Ads, "queued"); }).join();
    PlixLogger::Init(Config());
    std::vector<std::string> got;
    PlixLogger::EvLog.Subscribe([&](const LogItem& log) { got.push_back(log.Msg); });
    // An entry that survived Init would arrive during these steps.
    host.StepFrames(2);
    EXPECT_TRUE(got.empty());
    // Shows that dropping the queue does not keep later entries from being delivered.
    std::thread([] { PlixLogger::Info(ELogTag::Ads, "after"); }).join();
    host.Step();
    EXPECT_EQ(got, std::vector<std::string>{"after"});
}

TEST_F(LoggerTest, AThrowingHandlerDoesNotStallTheQueue) {
    PlixLogger::Init(Config());
    std::vector<std::string> got;
    PlixLogger::EvLog.Subscribe([&](const LogItem& log) {
        if (log.Msg == "bad") throw std::runtime_error("handler failed");
        got.push_back(log.Msg);
    });
    std::thread([] {
        PlixLogger::Info(ELogTag::Ads, "bad");
        PlixLogger::Info(ELogTag::Ads, "good");
    }).join();
    host.Step();  // the failure is reported by the frame loop
    // The second step gives "good" its chance if the exception ended the first delivery early.
    host.Step();
    EXPECT_EQ(got, std::vector<std::string>{"good"});
    EXPECT_EQ(console.Texts(tapcast::platform::ConsoleKind::Exception), std::vector<std::string>{"handler failed"});
}

}  // namespace
}  // namespace plix
