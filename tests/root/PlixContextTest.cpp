/*
 * Runs the systems context over systems that log their lifecycle calls and compares the whole log,
 * so both the calls and their order count. Two flags of the fixture steer chosen systems while a
 * frame runs: one makes a system ask for another group, the other makes one throw. A pool of
 * one-frame pings tells whether a frame reached its end, because that end empties it. A group
 * switch is a request that waits for a later frame step, and Init overrides it.
 */
#include "game/root/PlixContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/root/GameContext.h"
#include "game/root/PlixOrderedSystemsContainer.h"
#include "tests/root/RootTestSystems.h"

namespace {

using roottest::Log;
using roottest::PingCmd;
using roottest::RecordingSystem;
using tapcast::root::ESystemsGroupId;
using tapcast::root::GameContext;
using tapcast::root::PlixContext;
using tapcast::root::PlixOrderedSystemsContainer;

// A game context holding a systems context over test systems registered under real names:
// Main {RewardsApplySystem 1, UiScreensSystem 17, GameRestartBeginSystem 38, TapHoldInputSystem 143,
// TimeSystem 203}, Restart {GameRestartSystem, UiScreensSystem}, PrivacyPolicy {UiScreensSystem}.
class PlixContextTest : public ::testing::Test {
protected:
    // The registrations come before the PlixContext is built, since its constructor takes the
    // registry. The callbacks capture this, so a test can flip a flag between frames and the next
    // run obeys it.
    void SetUp() override {
        roottest::RegisterRecording(registry, {"RewardsApplySystem", "TapHoldInputSystem", "GameRestartSystem",
                                               "UiScreensSystem"},
                                    log);
        // Asks for the restart group through the systems' own view while the test says so.
        roottest::RegisterRecording(registry, {"GameRestartBeginSystem"}, log, [this](RecordingSystem& self) {
            if (restartRequested) self.Context->Plix().SwitchActiveGroup(ESystemsGroupId::Restart);
        });
        roottest::RegisterRecording(registry, {"TimeSystem"}, log, [this](RecordingSystem&) {
            if (timeSystemThrows) throw std::runtime_error("time system failed");
        });
        context.SetPlix(std::make_unique<PlixContext>(context, registry));
    }

    PlixContext& Plix() { return context.Plix(); }
    plix::PlixSignal<PingCmd>& Pings() { return Plix().Signals().Get<PingCmd>(); }
    // Moves the log out and leaves an empty one, so each expectation sees the calls since the
    // previous take.
    Log TakeLog() { return std::exchange(log, {}); }

    tapcast::shell::SystemsRegistry registry = PlixOrderedSystemsContainer::CreateRegistry();
    GameContext context;
    Log log;
    bool restartRequested = false;
    bool timeSystemThrows = false;
};

TEST_F(PlixContextTest, WithNoGroupActiveTheFrameStepDoesNothingNotEvenTheFrameEnd) {
    Pings().Add().Value = 1;
    Plix().Run();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Pings().Count(), 1);  // a frame end would have emptied the one-frame pool

    Plix().Init();
    Plix().Run();
    EXPECT_EQ(Pings().Count(), 0);

    // Free logs the pauses of the running group; TakeLog drops them so that the empty log below
    // speaks for the Run alone.
    Plix().Free();
    TakeLog();
    Pings().Add().Value = 2;
    Plix().Run();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Pings().Count(), 1);
}

TEST_F(PlixContextTest, InitActivatesMainAndRunsItInListOrder) {
    Plix().Init();
    EXPECT_TRUE(Plix().Groups().IsAnyGroupActive());
    EXPECT_EQ(Plix().Groups().ActiveGroupId(), ESystemsGroupId::Main);
    // Two passes over the list: the last Init comes before the first Resume, so the whole group is
    // initialised when a system resumes.
    EXPECT_EQ(TakeLog(), (Log{"RewardsApplySystem.Init", "UiScreensSystem.Init", "GameRestartBeginSystem.Init", "TapHoldInputSystem.Init",
                              "TimeSystem.Init", "RewardsApplySystem.Resume", "UiScreensSystem.Resume", "GameRestartBeginSystem.Resume",
                              "TapHoldInputSystem.Resume", "TimeSystem.Resume"}));
    Plix().Run();
    EXPECT_EQ(TakeLog(), (Log{"RewardsApplySystem.Run", "UiScreensSystem.Run", "GameRestartBeginSystem.Run", "TapHoldInputSystem.Run",
                              "TimeSystem.Run"}));
    Plix().Free();
    EXPECT_EQ(TakeLog(), (Log{"RewardsApplySystem.Pause", "UiScreensSystem.Pause", "GameRestartBeginSystem.Pause",
                              "TapHoldInputSystem.Pause", "TimeSystem.Pause"}));
    EXPECT_FALSE(Plix().Groups().IsAnyGroupActive());
}

TEST_F(PlixContextTest, ARestartRequestTakesEffectAtTheNextFrameStep) {
    Plix().Init();
    TakeLog();

    restartRequested = true;
    Plix().Run();
    // The rest of Main still runs in the frame of the request.
    EXPECT_EQ(TakeLog(), (Log{"RewardsApplySystem.Run", "UiScreensSystem.Run", "GameRestartBeginSystem.Run", "TapHoldInputSystem.Run",
                              "TimeSystem.Run"}));
    EXPECT_EQ(Plix().Groups().ActiveGroupId(), ESystemsGroupId::Main);

    Plix().Run();
    // One frame step does the whole switch: Main pauses, Restart initialises and resumes, then
    // Restart runs. Main gets no Run in this frame. The request flag stays true, but
    // GameRestartBeginSystem is not in Restart, so it asks no more.
    EXPECT_EQ(TakeLog(), (Log{"RewardsApplySystem.Pause", "UiScreensSystem.Pause", "GameRestartBeginSystem.Pause", "TapHoldInputSystem.Pause",
                              "TimeSystem.Pause", "GameRestartSystem.Init", "UiScreensSystem.Init",
                              "GameRestartSystem.Resume", "UiScreensSystem.Resume", "GameRestartSystem.Run",
                              "UiScreensSystem.Run"}));
    EXPECT_EQ(Plix().Groups().ActiveGroupId(), ESystemsGroupId::Restart);

    Plix().Run();
    // Already initialised and active, the group now gets its Run calls alone.
    EXPECT_EQ(TakeLog(), (Log{"GameRestartSystem.Run", "UiScreensSystem.Run"}));
}

TEST_F(PlixContextTest, EveryGroupHoldsItsOwnObjectsAllInjectedWithThisContextsPools) {
    // Init is not called here: the groups and the injected pools can be read without it.
    auto& groups = Plix().Groups();
    const auto& privacy = groups.GetGroup(ESystemsGroupId::PrivacyPolicy).GetAllSystems();
    const auto& main = groups.GetGroup(ESystemsGroupId::Main).GetAllSystems();
    const auto& restart = groups.GetGroup(ESystemsGroupId::Restart).GetAllSystems();
    ASSERT_EQ(privacy.size(), 1u);
    ASSERT_EQ(main.size(), 5u);
    ASSERT_EQ(restart.size(), 2u);
    // The three UiScreensSystem entries are three objects.
    EXPECT_NE(privacy[0], main[1]);
    EXPECT_NE(main[1], restart[1]);
    EXPECT_NE(privacy[0], restart[1]);

    // The reference form of dynamic_cast throws on an entry of another type. Comparing addresses
    // proves one shared pool, which equal contents would not.
    for (const auto* systems : {&privacy, &main, &restart})
        for (plix::IPlixSystem* system : *systems)
            EXPECT_EQ(&*dynamic_cast<RecordingSystem&>(*system).Pings, &Pings());
}

TEST_F(PlixContextTest, AFailingSystemStillEndsTheFrameSoEntriesAreNotHandledTwice) {
    Plix().Init();
    Pings().Add().Value = 7;
    timeSystemThrows = true;
    // TimeSystem is last in Main, so the other four have run when it throws. The exception still
    // reaches the caller, and the ping pool is empty by then.
    EXPECT_THROW(Plix().Run(), std::runtime_error);
    EXPECT_EQ(Pings().Count(), 0);

    timeSystemThrows = false;
    TakeLog();
    Plix().Run();
    EXPECT_EQ(TakeLog().size(), 5u);
}

TEST_F(PlixContextTest, ARequestMadeBeforeInitIsOverriddenByInit) {
    Plix().SwitchActiveGroup(ESystemsGroupId::Restart);
    Plix().Run();  // no group active: the request waits, nothing happens
    EXPECT_TRUE(log.empty());
    Plix().Init();
    TakeLog();
    // A request still pending would be taken up in this step, so Main staying active shows that
    // Init replaced it.
    Plix().Run();
    EXPECT_EQ(Plix().Groups().ActiveGroupId(), ESystemsGroupId::Main);
}

}  // namespace
