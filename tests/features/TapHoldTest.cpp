// Tap and hold frame by frame: ticks that pay tap income from the first frame of a hold, the
// battery's drain, end, delay and restore, the unlimited-hold supply and the capacity
// upgrade; the holds refused (over UI, right after a screen, before the start-up switch,
// after a rotation) and the holds ended (finger up, a screen opening); the bar's fill,
// colours and swell; the config rules of the battery.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "features/tap-hold/Configs/TapHoldConfigCheck.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "tests/features/TapHoldTestSupport.h"

namespace tapcast::features {
namespace {

using test::HoldFrame;
using test::TapHoldWorld;
using Marks = std::vector<std::pair<int, std::string>>;

// The frames with hold signals, numbered from the first of `frames`.
Marks MarksOf(const std::vector<HoldFrame>& frames) {
    // Quiet frames are left out but still counted, so {8, "T"} is the ninth frame, and an empty
    // result means no hold signal came at all. In the marks S is a start, T a tick, E an end and R
    // a restore.
    Marks marks;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (std::string m = frames[i].Marks(); !m.empty()) marks.emplace_back(static_cast<int>(i), m);
    return marks;
}

// Joins the ratios of all ticks in order and drops the frame numbers. A ratio is the used part of
// the battery, not what is left: one tick of 0.25 s on a capacity of 2 s gives 0.125.
std::vector<float> TickRatios(const std::vector<HoldFrame>& frames) {
    std::vector<float> ratios;
    for (const HoldFrame& f : frames) ratios.insert(ratios.end(), f.ticks.begin(), f.ticks.end());
    return ratios;
}

// The test framework makes a new fixture for each test, so no battery level or money carries over.
// Ready is called by hand and not from SetUp, because one test has to start with the start-up
// switch still pending.
class TapHoldTest : public ::testing::Test {
protected:
    // Started, past the start-up switch and the first screen delay.
    void Ready() {
        world.Start();
        // Eight frames of 1/32 s are 0.25 s, which outlasts the 0.1 s screen delay.
        world.Step(8);
    }
    // The finger goes down; the frame of the hold's start comes first in the result.
    std::vector<HoldFrame> Hold(int frames) {
        // The finger goes down before the first step, so that index 0 of the result is the frame
        // in which the hold can start.
        world.FingerDown();
        return world.Step(frames);
    }

    TapHoldWorld world;
};

TEST_F(TapHoldTest, AHoldTicksTapIncomeFromItsFirstFrameOnePeriodApart) {
    Ready();
    const float perTick = world.Income().TapFullIter();
    ASSERT_GT(perTick, 0);
    // A tick pays for its own share of a second: the period is 0.25 s, hence a quarter of TapFull.
    EXPECT_EQ(perTick, world.Income().TapFull() * 0.25f);

    // The period of 0.25 s is 8 frames, so 25 is the smallest count that takes in the fourth tick,
    // at index 24.
    const std::vector<HoldFrame> frames = Hold(25);
    EXPECT_EQ(frames[0].inputs, std::vector<bool>{true});
    EXPECT_EQ(MarksOf(frames), (Marks{{0, "ST"}, {8, "T"}, {16, "T"}, {24, "T"}}));
    for (int i : {0, 8, 16, 24}) {
        EXPECT_EQ(frames[i].tapMoneyEvents, 1) << i;
        EXPECT_EQ(frames[i].tapMoney, perTick) << i;  // whatever the battery's level
    }
    // The exact sum also shows that the world starts without money and that nothing but the ticks
    // pays. The seconds used follow the same count: 4 ticks of 0.25 s make 1.
    EXPECT_EQ(world.Money().Money(), 4 * perTick);
    EXPECT_EQ(world.TapHold().CurrSecs, 1.0f);
    EXPECT_EQ(world.HoldSystem().State(), TapHoldSystem::EState::Holding);
}

TEST_F(TapHoldTest, AFingerKeptOnAnEmptyBatteryEndsRestoresOnceAndHoldsAgain) {
    Ready();
    // Eight ticks use up the 2 s by frame 56. The delay of 16 frames is 0.5 s, and one restore
    // step gives back 0.5 s, taking the ratio from 1 to 0.75. The new hold then has room for two
    // ticks, at 74 and 82, before it ends at 83.
    const std::vector<HoldFrame> frames = Hold(84);
    EXPECT_EQ(MarksOf(frames), (Marks{{0, "ST"}, {8, "T"}, {16, "T"}, {24, "T"}, {32, "T"}, {40, "T"}, {48, "T"},
                                      {56, "T"},
                                      {57, "E"},   // empty
                                      {73, "R"},   // HoldDelayBeforeRestore later
                                      {74, "ST"},  // the finger is still down
                                      {82, "T"},
                                      {83, "E"}}));
    EXPECT_EQ(TickRatios(frames),
              (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1, 0.875f, 1}));
    EXPECT_EQ(frames[73].restores, std::vector<float>{0.75f});
    EXPECT_EQ(world.TapHold().CurrSecs, world.TapHold().MaxSecs);
}

TEST_F(TapHoldTest, LiftingEndsTheHoldAndTheBatteryRestoresToFullButNoFurther) {
    Ready();
    std::vector<HoldFrame> frames = Hold(17);  // three ticks: 0.75 s used
    world.FingerUp();
    // The new frames are appended to those of the hold, so the indices below run on from 17. The
    // 60 frames reach far past the second restore, which shows that a full battery sends no more
    // of them.
    for (const HoldFrame& f : world.Step(60)) frames.push_back(f);

    EXPECT_EQ(MarksOf(frames), (Marks{{0, "ST"}, {8, "T"}, {16, "T"},
                                      {17, "E"},  // the tick due now does not come
                                      {33, "R"}, {41, "R"}}));
    EXPECT_EQ(frames[17].inputs, std::vector<bool>{false});
    EXPECT_EQ(frames[33].restores, std::vector<float>{0.125f});
    // From 0.125 a whole step of 0.25 would give -0.125; the value stops at 0 instead.
    EXPECT_EQ(frames[41].restores, std::vector<float>{0});  // never below a full battery
    EXPECT_EQ(world.TapHold().CurrSecs, 0);
    // The state stays Restoring even with the battery full; it is not a sign that something is
    // left to restore.
    EXPECT_EQ(world.HoldSystem().State(), TapHoldSystem::EState::Restoring);
}

TEST_F(TapHoldTest, PressingAgainDuringTheDelayHoldsAtOnceWithoutRestoring) {
    Ready();
    Hold(9);
    world.FingerUp();
    // Two frames take in the end of the hold and leave the system well inside the 16-frame delay,
    // so no restore can have happened yet.
    world.Step(2);
    EXPECT_EQ(world.HoldSystem().State(), TapHoldSystem::EState::DelayBeforeRestoring);
    const std::vector<HoldFrame> frames = Hold(9);
    EXPECT_EQ(MarksOf(frames), (Marks{{0, "ST"}, {8, "T"}}));
    // The first hold used two ticks, a ratio of 0.25. The second goes on from there, and its first
    // tick comes at once, not a period later.
    EXPECT_EQ(TickRatios(frames), (std::vector<float>{0.375f, 0.5f}));
}

TEST_F(TapHoldTest, TheUnlimitedHoldSupplyKeepsTickingAndPayingWithoutDraining) {
    Ready();
    // The 1000 s far outlast the 200 frames below, which are only 6.25 s, so the supply cannot run
    // out during the test.
    world.Supplies().StartOrContinueGoing(shell::ESupplyId::UnlimitedHold, 1000);
    const std::vector<HoldFrame> frames = Hold(200);
    const std::vector<float> ratios = TickRatios(frames);
    // 200 frames at 8 per tick make 25 ticks, the last at index 192. That is over three times what
    // the 2 s battery could pay for.
    EXPECT_EQ(ratios, std::vector<float>(25, 0));
    // Compared with a tolerance, since adding a float 25 times can round differently from one
    // multiplication.
    EXPECT_FLOAT_EQ(world.Money().Money(), 25 * world.Income().TapFullIter());
    EXPECT_EQ(world.TapHold().CurrSecs, 0);

    world.FingerUp();
    EXPECT_EQ(world.Step().Marks(), "E");
}

TEST_F(TapHoldTest, BuyingHoldMaxDuringAHoldRaisesTheCapacityAndKeepsTheUsedSeconds) {
    Ready();
    EXPECT_EQ(world.TapHold().MaxSecs, 2);
    Hold(9);  // 0.5 s used
    world.BuyUpgradeNextFrame(shell::EUpgradeId::HoldMax);
    world.Step();
    EXPECT_EQ(world.TapHold().MaxSecs, 4);  // the upgrade's value doubles
    EXPECT_EQ(world.TapHold().CurrSecs, 0.5f);
    // The used seconds stay while the capacity grows, so the ratio drops from 0.5 / 2 = 0.25 to
    // 0.5 / 4 = 0.125.
    EXPECT_EQ(world.TapHold().Ratio(), 0.125f);
    // The purchase took the frame after the nine, so these eight hold exactly one tick, the one at
    // frame 16 of the hold: 0.75 / 4 = 0.1875.
    EXPECT_EQ(TickRatios(world.Step(8)), std::vector<float>{0.1875f});
}

TEST_F(TapHoldTest, BuyingHoldRestoreMakesEachRestoreStepLarger) {
    Ready();
    Hold(25);  // 1 s used
    world.BuyUpgradeNextFrame(shell::EUpgradeId::HoldRestore);
    world.FingerUp();
    const std::vector<HoldFrame> frames = world.Step(20);
    EXPECT_EQ(MarksOf(frames), (Marks{{0, "E"}, {16, "R"}}));
    // The basic step of 0.5 s would leave a ratio of 0.25 here, so this value is what tells the
    // upgraded step from the basic one.
    EXPECT_EQ(frames[16].restores, std::vector<float>{0});  // 1 s back at once
}

// Each case in a world of its own, the only scene and frame host there are.
TEST(TapHoldInputTest, HoldsRefusedAndEnded) {
    // `expected` covers only the 20 frames after `act`, numbered from 0. Signals from steps taken
    // inside `act`, such as the start of a hold, are not in it.
    struct Case {
        const char* name;
        void (*act)(TapHoldWorld& w);
        Marks expected;
    };
    const Case cases[] = {
        {"a touch that begins over UI",
         [](TapHoldWorld& w) {
             w.SetOverUi(true);
             w.FingerDown();
         },
         {}},
        {"a hold that slides over UI goes on",
         [](TapHoldWorld& w) {
             // Being over UI counts only when the touch begins. One frame of the hold is spent
             // here, so the ticks of its frames 8 and 16 show up at 7 and 15.
             w.FingerDown();
             w.Step();
             w.SetOverUi(true);
             w.FingerMove({300, 300});
         },
         {{7, "T"}, {15, "T"}}},
        {"a screen opening ends the hold",
         [](TapHoldWorld& w) {
             // Three frames hold a single tick, so only 0.25 s is used and one restore step of 0.5
             // s fills the battery. That is why just one R follows.
             w.FingerDown();
             w.Step(3);
             w.ShowScreen();
         },
         {{0, "E"}, {16, "R"}}},  // the finger stays down, yet no new hold
        {"a tap just after a screen closed",
         [](TapHoldWorld& w) {
             // The press lasts one frame and falls within the 0.1 s delay after the screen closes.
             // Had it started a hold, the end of that hold would show in the frames checked
             // afterwards.
             w.ShowScreen();
             w.Step();
             w.HideScreen();
             w.Step();
             w.FingerDown();
             w.Step();
             w.FingerUp();
         },
         {}},
        {"a rotation ends the hold and the finger must lift first",
         [](TapHoldWorld& w) {
             w.FingerDown();
             w.Step(3);
             // Raised between two steps, so the end appears in the next frame, at index 0.
             w.screenHelper.orientationChanged.Raise();
         },
         {{0, "E"}, {16, "R"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that one world is destroyed before the next is made.
        TapHoldWorld w;
        w.Start();
        w.Step(8);
        c.act(w);
        EXPECT_EQ(MarksOf(w.Step(20)), c.expected);
    }
}

TEST_F(TapHoldTest, AFingerHeldWhileAScreenClosesHoldsOnlyAfterTheDelay) {
    Ready();
    world.ShowScreen();
    world.Step();
    // The finger lands while the screen is open and is never lifted. Unlike after a rotation, no
    // new touch is needed once the screen has closed and the delay is over.
    world.FingerDown();
    world.Step(3);
    world.HideScreen();
    const std::vector<HoldFrame> frames = world.StepUntilStarted();
    // Closed in the first frame; 0.1 s is more than three frames of 1/32 s.
    EXPECT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames.back().Marks(), "ST");
}

TEST_F(TapHoldTest, NothingHoldsUntilTheStartupSwitchHasEnded) {
    world.Start(false);
    world.FingerDown();
    // Thirty frames are nearly a second, so the 0.1 s screen delay cannot be what keeps the hold
    // back here.
    EXPECT_EQ(MarksOf(world.Step(30)), Marks{});
    world.EndStartupSwitchNextFrame();
    // The switch's frame, the screen delay set in the next, then 0.1 s.
    EXPECT_EQ(world.StepUntilStarted().size(), 6u);
}

TEST_F(TapHoldTest, AfterARotationTouchesCountOnlyOnceEveryFingerLifted) {
    Ready();
    world.FingerDown();
    world.Step();
    world.screenHelper.orientationChanged.Raise();
    EXPECT_EQ(world.Step().Marks(), "E");
    // The R at 15 is 16 frames after the end, since the E took the single step before these.
    EXPECT_EQ(MarksOf(world.Step(30)), (Marks{{15, "R"}}));  // still down, yet no new hold
    world.FingerUp();
    // Gives the input frames with no finger down before the next touch, which is what lets touches
    // count again.
    world.Step(2);
    world.FingerDown();
    EXPECT_EQ(world.Step().Marks(), "ST");
}

TEST_F(TapHoldTest, TheRotationHandlerIsSubscribedOnlyWhileTheGroupIsResumed) {
    Ready();
    EXPECT_TRUE(world.screenHelper.orientationChanged.HasHandlers());
    world.PauseGroup();
    EXPECT_FALSE(world.screenHelper.orientationChanged.HasHandlers());
    world.ResumeGroup();
    EXPECT_TRUE(world.screenHelper.orientationChanged.HasHandlers());
    // The second pause checks that a resume adds no more handlers than a pause removes; a leftover
    // one would still be seen here.
    world.PauseGroup();
    EXPECT_FALSE(world.screenHelper.orientationChanged.HasHandlers());
}

TEST_F(TapHoldTest, TheBarAndTheParticlesFollowTheHold) {
    Ready();
    Hold(9);
    EXPECT_TRUE(world.bar->IsHolding());
    EXPECT_TRUE(world.particles->IsPlaying());
    EXPECT_EQ(world.filler->FillAmount(), 0.75f);  // two ticks of eight
    world.FingerUp();
    world.Step();
    EXPECT_FALSE(world.bar->IsHolding());
    // The restore step of 0.5 s covers the two ticks used, so the bar is back at exactly 1.
    world.Step(40);  // past the particles' minimum play time and one restore step
    EXPECT_FALSE(world.particles->IsPlaying());
    EXPECT_EQ(world.filler->FillAmount(), 1.0f);
}

// ---- the bar on its own ----

class TapHoldBarTest : public ::testing::Test {
protected:
    platform::scene::Vector3 Scale() { return world.bar->GetTransform().LocalScale(); }

    // Never started in these tests: the bar is driven by direct calls, and the steps let its tween
    // move on.
    TapHoldWorld world;
};

TEST_F(TapHoldBarTest, FillIsTheBatteryLeftColouredByThirds) {
    struct Case {
        float ratio;
        float fill;
        platform::scene::Color color;
    };
    // The colour goes by what is left, not by the ratio passed in: 0.25 used leaves 0.75, which is
    // high. The ratios are exact in binary, so the fills can be compared without a tolerance.
    const Case cases[] = {
        {0, 1, world.bar->_holdHighColor},     {0.25f, 0.75f, world.bar->_holdHighColor},
        {0.5f, 0.5f, world.bar->_holdMediumColor}, {0.75f, 0.25f, world.bar->_holdLowColor},
        {1, 0, world.bar->_holdLowColor},
    };
    for (const Case& c : cases) {
        world.bar->Set(c.ratio);
        EXPECT_EQ(world.filler->FillAmount(), c.fill) << c.ratio;
        EXPECT_EQ(world.filler->GetColor(), c.color) << c.ratio;
    }
}

TEST_F(TapHoldBarTest, AHoldSwellsSlowlyAndItsEndSquashesBackToOne) {
    world.Step();
    world.bar->StartHoldAnim();
    // 133 frames are about 4.16 s. Whole frames need not land exactly on the halfway point, hence
    // the tolerance below.
    world.Step(133);  // a half of the swell
    EXPECT_NEAR(Scale().x, 1.125f, 0.002f);
    EXPECT_EQ(Scale().z, 1);

    world.bar->EndHoldAnim();
    world.Step(5);  // into the squash's second stage: wider than high
    EXPECT_EQ(world.bar->CurrStage(), 2);
    // With the 5 frames above this makes 17, enough for the squash to finish and to put the scale
    // back to exactly 1.
    world.Step(12);
    EXPECT_FALSE(world.bar->IsTweening());
    EXPECT_EQ(Scale(), (platform::scene::Vector3{1, 1, 1}));
}

TEST_F(TapHoldBarTest, AHoldStillGoingAfterTheSquashSwellsAgain) {
    world.Step();
    world.bar->StartHoldAnim();
    world.Step(10);
    world.bar->EndHoldAnim();
    world.Step();
    world.bar->StartHoldAnim();  // ignored while squashing, but remembered
    EXPECT_EQ(world.bar->CurrStage(), 1);
    // The squash is over within 17 frames, and 21 have passed since it began, so the remembered
    // hold is already swelling again. Stage 0 is the swell; the squash starts at stage 1.
    world.Step(20);
    EXPECT_TRUE(world.bar->IsTweening());
    EXPECT_EQ(world.bar->CurrStage(), 0);
    EXPECT_GT(Scale().x, 1);
}

TEST_F(TapHoldBarTest, ASecondEndRestartsTheSquashOnlyFromItsLastStage) {
    world.Step();
    // The stage is set by hand to reach each branch without counting frames. An end during stage 2
    // is ignored, while one in stage 3 goes back to stage 1.
    world.bar->SetTweenStage(2);
    world.bar->EndHoldAnim();
    EXPECT_EQ(world.bar->CurrStage(), 2);
    world.bar->SetTweenStage(3);
    world.bar->EndHoldAnim();
    EXPECT_EQ(world.bar->CurrStage(), 1);
}

// ---- configuration ----

TEST(TapHoldConfigTest, TheBatteryNeedsAPositivePeriodNoNegativeDrainAndCapacityAtEveryLevel) {
    // Each `change` spoils a fresh set of configs in one respect, so a reported fault can only
    // come from that change. A case with a null field must pass both checks.
    struct Case {
        const char* name;
        void (*change)(ConfigMoney& money, ConfigUpgrade& holdMax);
        const char* field;  // the start of the fault; null for none
    };
    const Case cases[] = {
        {"as shipped", [](ConfigMoney&, ConfigUpgrade&) {}, nullptr},
        {"tick period 0", [](ConfigMoney& m, ConfigUpgrade&) { m.SecsBetweenTapInHold = 0; }, "SecsBetweenTapInHold"},
        {"negative drain", [](ConfigMoney& m, ConfigUpgrade&) { m.BatteryDrainSpeedMultiplier = -1; },
         "BatteryDrainSpeedMultiplier"},
        {"no drain", [](ConfigMoney& m, ConfigUpgrade&) { m.BatteryDrainSpeedMultiplier = 0; }, nullptr},
        {"capacity 0", [](ConfigMoney& m, ConfigUpgrade&) { m.HoldDurationMax = 0; }, "HoldDurationMax"},
        {"HoldMax value 0", [](ConfigMoney&, ConfigUpgrade& u) { u.ValueBase = 0; }, "HoldDurationMax"},
        {"HoldMax falling to 0 at its last level",
         [](ConfigMoney&, ConfigUpgrade& u) {
             // The capacity is fine at the first level and reaches 0 only at the last, 1 - 5 *
             // 0.2, so a check of the starting value alone would miss it.
             u.IsValueDeltaMultiplying = false;
             u.ValueDelta = -0.2f;  // 1, 0.8, ... 0 at level 5
         },
         "HoldDurationMax"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell::test::ServicesTestContexts contexts;
        test::SetIncomeConfigs(contexts.Configs());
        ConfigMoney& money = *contexts.Configs().Money;
        // Set before the case's change, which may overwrite it; the other way round the case with
        // period 0 would lose its fault.
        money.SecsBetweenTapInHold = 0.25f;
        ConfigUpgrades& upgrades = *contexts.Configs().Upgrades;
        c.change(money, upgrades.Get(shell::EUpgradeId::HoldMax));

        // The general money check goes first and the battery check runs only if it found nothing,
        // so a case passes whichever of the two reports the field.
        std::optional<std::string> fault = money.FindFault();
        if (!fault) fault = FindTapHoldConfigFault(money, upgrades);
        if (c.field == nullptr) {
            // The message is evaluated only when the expectation fails, and then the fault has a
            // value, so reading it is valid.
            EXPECT_FALSE(fault.has_value()) << *fault;
        } else {
            // Stops the test when there is no fault, because the next line reads its text.
            ASSERT_TRUE(fault.has_value());
            // Finding the field at position 0 means the text starts with it; a mention later in
            // the text gives another result and fails.
            EXPECT_EQ(fault->rfind(c.field, 0), 0u) << *fault;
        }
    }
}

// ---- registration ----

TEST(TapHoldRegistrationTest, TheBarSystemWaitsForTheMainPanels) {
    static constexpr std::array<std::string_view, 3> kNames{"TapHoldInputSystem", "TapHoldSystem", "UiTapHoldSystem"};
    for (bool withPanels : {false, true}) {
        shell::SystemsRegistry systems({kNames});
        shell::ServicesRegistry services;
        ui::UiPanelsAccess::MainPanelsAccess panels;
        // The accessor throws if it is called, so registration may only look at whether one was
        // given and must not fetch the panels yet.
        if (withPanels)
            panels = [](shell::IContextForSystems&) -> const ui::UiMainPanels& { throw std::logic_error("unused"); };
        RegisterTapHold(systems, services, panels);
        EXPECT_TRUE(services.IsRegistered("TapHoldService"));
        EXPECT_TRUE(systems.IsRegistered("TapHoldInputSystem"));
        EXPECT_TRUE(systems.IsRegistered("TapHoldSystem"));
        // The bar system appears only with panels, while the input and hold systems and the
        // service are there in both rounds.
        EXPECT_EQ(systems.IsRegistered("UiTapHoldSystem"), withPanels);
    }
}

}  // namespace
}  // namespace tapcast::features
