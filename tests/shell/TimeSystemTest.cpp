/*
 * Runs the time system in simulated frames and checks how frame time, time away and relocation
 * reach the game and real clocks and the timers made from them. Each step advances the frame host,
 * queues the frame's events, runs the system, counts the applied events and then ends the frame
 * for the signals. The clocks live in the time service, so the tests read the results there and
 * not from the system. Steps within one test build on each other, because the fixture keeps one
 * service for the whole test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/time/OfflineTimeAppliedEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/time/TimeSystem.h"
#include "platform/frame/FrameHost.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::shell {
namespace {

// What earlier systems of a frame added before the time system runs.
struct Frame {
    // One event is queued per entry, in this order; an empty list queues none, while an entry of 0
    // still queues an event of zero seconds.
    std::vector<float> offlineSecs;
    bool relocated = false;
};

// Frames of a quarter second (exact in binary), the time system run in each.
class TimeSystemTest : public ::testing::Test {
protected:
    static constexpr double kDelta = 0.25;

    // The order matters: services are registered before the context is built from the registry,
    // and the system gets its signals and its context before the first Run.
    TimeSystemTest() : host(Settings()) {
        RegisterShellServices(registry);
        services = std::make_unique<ServicesContext>(registry, ServiceConstructionArgs{}, contexts.Configs(),
                                                     contexts.Models());
        plix::PlixInjector(signals).Inject(system);
        systemsContext = std::make_unique<test::ServicesOnlyContextForSystems>(*services);
        system.Init(*systemsContext);
    }

    static platform::FrameHostSettings Settings() {
        platform::FrameHostSettings settings;
        settings.simulatedDelta = kDelta;
        return settings;
    }

    // Returns the number of offline-applied events the frame produced.
    int Step(const Frame& frame) {
        // The host steps first, so the system sees this frame's delta and scale when it runs.
        host.Step();
        for (float secs : frame.offlineSecs) signals.Get<OfflineTimePassedEvent>().Add().Secs = secs;
        if (frame.relocated) signals.Get<AreaRelocatedEvent>().Add();
        system.Run();
        // Counted before the frame ends, since the events belong to this frame alone: a plain step
        // after one that reported two must return 0.
        const int applied = signals.Get<OfflineTimeAppliedEvent>().Count();
        signals.OnFrameEnd();
        return applied;
    }

    int Step() { return Step(Frame{}); }

    TimeService& Time() { return services->Get<TimeService>(); }

    // Declared in order of need: registry and contexts before the services built from them,
    // services before the systems' context. Destruction runs the other way round.
    platform::FrameHost host;
    test::ServicesTestContexts contexts;
    ServicesRegistry registry;
    std::unique_ptr<ServicesContext> services;
    plix::PlixSignalsContext signals;
    TimeSystem system;
    std::unique_ptr<test::ServicesOnlyContextForSystems> systemsContext;
};

TEST_F(TimeSystemTest, FrameTimeMovesAllClocksTimeAwayOnlyTheRealOnes) {
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Step({{100.f, 20.f}}), 2);  // two batches in one frame: each applied, each reported
    EXPECT_EQ(Step(), 0);
    EXPECT_DOUBLE_EQ(Time().GameSecsFromGameStart(), 3 * kDelta);
    EXPECT_DOUBLE_EQ(Time().GameSecsFromAreaStart(), 3 * kDelta);
    // Three frames give 0.75 s and the two batches 120 s, so the real clocks read 120.75 while the
    // game clocks stay at 0.75.
    EXPECT_DOUBLE_EQ(Time().RealSecsFromGameStart(), 3 * kDelta + 120);
    EXPECT_DOUBLE_EQ(Time().RealSecsFromAreaStart(), 3 * kDelta + 120);
}

// The first frame adds 0.25 x 0.5 = 0.125 s. The second, at scale 0, adds nothing, so the sum
// stays at half a delta.
TEST_F(TimeSystemTest, FrameTimeIsTheScaledDelta) {
    host.SetTimeScale(0.5);
    Step();
    host.SetTimeScale(0);
    Step();
    EXPECT_DOUBLE_EQ(Time().GameSecsFromGameStart(), kDelta / 2);
}

TEST_F(TimeSystemTest, TimerOnEachClockFiresAtItsFrames) {
    struct Case {
        const char* name;
        bool withOffline;
        float offlineAtFrame2;
        std::vector<int> fireFrames;  // counted from 1, popping once a frame
    };
    // A period is 1 s, so frame time alone fires at frames 4 and 8. With 0.5 s away, frame 2
    // reaches 0.25 + 0.25 + 0.5 = 1 and the next period ends at frame 6. With 3 s away, frame 2
    // holds 3.5 s and pops to 2.5; frames 3, 4 and 5 pop to 1.75, 1 and 0.25, and frame 8 is back
    // at 1.
    const std::vector<Case> cases = {
        {"game time", false, 0, {4, 8}},
        {"real time", true, 0, {4, 8}},
        {"game time ignores an absence", false, 0.5f, {4, 8}},
        {"real time takes the absence", true, 0.5f, {2, 6}},
        {"real time after a long absence pops one period a frame", true, 3.f, {2, 3, 4, 5, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new timer for each case starts from zero, although the service's clocks have already
        // run through the earlier cases.
        ITimer& timer = c.withOffline ? Time().CreateTimerWithOffline(1) : Time().CreateTimerWithoutOffline(1);
        std::vector<int> fires;
        for (int frame = 1; frame <= 8; ++frame) {
            // Frame 2 carries an event even when the time away is 0, so those rows also show that
            // an empty absence shifts no firing.
            Step(frame == 2 ? Frame{{c.offlineAtFrame2}} : Frame{});
            if (timer.TryPopTargetDelay()) fires.push_back(frame);
        }
        EXPECT_EQ(fires, c.fireFrames);
    }
}

TEST_F(TimeSystemTest, RelocationFrameResetsAreaClocksDropsFrameTimeButKeepsTimeAway) {
    ITimer& withOffline = Time().CreateTimerWithOffline();
    ITimer& withoutOffline = Time().CreateTimerWithoutOffline();
    for (int i = 0; i < 4; ++i) Step();  // one second in the old area

    EXPECT_EQ(Step({{3600.f}, true}), 1);

    // The second spent in the old area is gone, and the relocation frame's own 0.25 s is counted
    // nowhere: the game clock from game start below stays at 1, not 1.25.
    EXPECT_DOUBLE_EQ(Time().GameSecsFromAreaStart(), 0);
    EXPECT_DOUBLE_EQ(Time().RealSecsFromAreaStart(), 3600);  // the new area starts with the time away
    EXPECT_DOUBLE_EQ(Time().GameSecsFromGameStart(), 1);
    EXPECT_DOUBLE_EQ(Time().RealSecsFromGameStart(), 3601);
    EXPECT_DOUBLE_EQ(withOffline.Secs(), 3601);
    EXPECT_DOUBLE_EQ(withoutOffline.Secs(), 1);

    Step();
    EXPECT_DOUBLE_EQ(Time().GameSecsFromAreaStart(), kDelta);
    EXPECT_DOUBLE_EQ(Time().RealSecsFromAreaStart(), 3600 + kDelta);
}

// With no time away to add, the relocation frame leaves the game-start clock and the timer at the
// 0.25 s of the frame before it, and the area clocks at 0.
TEST_F(TimeSystemTest, RelocationFrameWithoutTimeAwayStandsStill) {
    ITimer& withOffline = Time().CreateTimerWithOffline();
    Step();
    EXPECT_EQ(Step({{}, true}), 0);
    EXPECT_DOUBLE_EQ(Time().GameSecsFromAreaStart(), 0);
    EXPECT_DOUBLE_EQ(Time().RealSecsFromAreaStart(), 0);
    EXPECT_DOUBLE_EQ(Time().GameSecsFromGameStart(), kDelta);
    EXPECT_DOUBLE_EQ(withOffline.Secs(), kDelta);
}

}  // namespace
}  // namespace tapcast::shell
