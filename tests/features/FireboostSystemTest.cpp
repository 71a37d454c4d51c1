/*
 * Runs the fireboost frame by frame and checks its state, the change events of each frame and
 * passive income against each other. An event of true marks the boost beginning to multiply income
 * and false marks it ceasing to, so going to Pause and going to Stop both report false, while a
 * start that lands in Pause reports nothing. Scenes come in through the Narrative flag and
 * absences through Away, and the tests then run a frame to let the system react.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/shell/startup/StartupSwitchEndedEvent.h"
#include "tests/features/SuppliesWorld.h"

namespace tapcast::features::test {
namespace {

using EState = FireboostService::EState;

class FireboostSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Start();
        world.Frame();
        base = world.Income().PassiveFull();
        // The base is taken after one frame without a boost. It must be above zero, or comparisons
        // such as 3 * base would hold with no boost at work.
        ASSERT_GT(base, 0);
    }

    // Runs the one frame in which the opening switch is reported as ended, the moment at which a
    // saved fireboost resumes.
    SuppliesFrame StartupSwitchEnded() {
        return world.Frame([](plix::PlixSignalsContext& s) { s.Get<shell::StartupSwitchEndedEvent>().Add(); });
    }

    SuppliesWorld world;
    float base = 0;
};

TEST_F(FireboostSystemTest, StartsWithTheHighestMultiplierAndMultipliesPassiveIncome) {
    const SuppliesFrame frame = world.Frame([](plix::PlixSignalsContext& s) {
        s.Get<FireboostStartCmd>().Add() = {{}, 2, 60};
        s.Get<FireboostStartCmd>().Add() = {{}, 3, 30};
    });
    EXPECT_EQ(frame.fireboostChanges, std::vector{true});
    EXPECT_EQ(world.Fireboost().State(), EState::Going);
    EXPECT_FLOAT_EQ(world.Fireboost().CurrentMult(), 3);
    // Both commands are handled in one frame and give a single event. The tolerance of one kDelta
    // allows for that frame's own step being taken off 60 + 30 = 90.
    EXPECT_NEAR(world.Fireboost().CurrentSecsLeft(), 90, SuppliesWorld::kDelta);
    EXPECT_FLOAT_EQ(world.Income().PassiveFull(), 3 * base);

    // A weaker start while going adds its seconds only, without an event.
    const SuppliesFrame more = world.StartFireboost(1.5f, 60);
    EXPECT_TRUE(more.fireboostChanges.empty());
    EXPECT_FLOAT_EQ(world.Fireboost().CurrentMult(), 3);
    EXPECT_NEAR(world.Fireboost().CurrentSecsLeft(), 150, 2 * SuppliesWorld::kDelta);
}

TEST_F(FireboostSystemTest, EndsOnItsClockAndIncomeFallsBack) {
    world.StartFireboost(2, 10);
    SuppliesFrame played = world.Play(9.5);
    EXPECT_TRUE(played.fireboostChanges.empty());
    EXPECT_TRUE(world.Fireboost().IsGoing());
    // 9.5 of the 10 s are gone, so this second crosses zero. The end is reported once and clears
    // the multiplier along with the seconds.
    played = world.Play(1);
    EXPECT_EQ(played.fireboostChanges, std::vector{false});
    EXPECT_EQ(world.Fireboost().State(), EState::Stop);
    EXPECT_EQ(world.Fireboost().CurrentMult(), 0.f);
    EXPECT_EQ(world.Fireboost().CurrentSecsLeft(), 0.f);
    EXPECT_FLOAT_EQ(world.Income().PassiveFull(), base);
}

TEST_F(FireboostSystemTest, AStartWithoutSecondsLeavesItStopped) {
    // With 0 s there is nothing to run, and the 3 must not stay behind: a later, weaker start
    // would keep it as the higher multiplier.
    const SuppliesFrame frame = world.StartFireboost(3, 0);
    EXPECT_TRUE(frame.fireboostChanges.empty());
    EXPECT_EQ(world.Fireboost().State(), EState::Stop);
    EXPECT_EQ(world.Fireboost().CurrentMult(), 0.f);
}

// A narrative scene pauses the fireboost when enough seconds are left (30 here) and ends it
// otherwise; the scene's length is not taken off.
TEST_F(FireboostSystemTest, ANarrativeScenePausesOrEndsIt) {
    struct Case {
        float secs;
        bool paused;
    };
    // Both cases share one world, so each has to end in Stop with nothing left over. Seconds add
    // up and the higher multiplier wins, so a remainder of the first case would change the second.
    for (const Case c : {Case{100, true}, Case{20, false}}) {
        SCOPED_TRACE(c.secs);
        world.StartFireboost(4, c.secs);
        ASSERT_TRUE(world.Fireboost().IsGoing());
        world.Narrative().SetIsGoing(true);
        SuppliesFrame frame = world.Frame();
        EXPECT_EQ(frame.fireboostChanges, std::vector{false});
        EXPECT_FLOAT_EQ(world.Income().PassiveFull(), base);
        if (!c.paused) {
            EXPECT_EQ(world.Fireboost().State(), EState::Stop);
            EXPECT_EQ(world.Fireboost().CurrentSecsLeft(), 0.f);
            EXPECT_EQ(world.Fireboost().CurrentMult(), 0.f);
            world.Narrative().SetIsGoing(false);
            // The boost was ended, not paused, so the end of the scene brings nothing back.
            EXPECT_TRUE(world.Frame().fireboostChanges.empty());
            continue;
        }
        EXPECT_EQ(world.Fireboost().State(), EState::Pause);
        const float left = world.Fireboost().CurrentSecsLeft();
        frame = world.Play(60);
        EXPECT_TRUE(frame.fireboostChanges.empty());
        // A full minute of play inside the scene costs no seconds while the boost is paused.
        EXPECT_FLOAT_EQ(world.Fireboost().CurrentSecsLeft(), left);
        world.Narrative().SetIsGoing(false);
        frame = world.Frame();
        EXPECT_EQ(frame.fireboostChanges, std::vector{true});
        EXPECT_EQ(world.Fireboost().State(), EState::Going);
        EXPECT_FLOAT_EQ(world.Income().PassiveFull(), 4 * base);
        world.Play(1);
        EXPECT_NEAR(world.Fireboost().CurrentSecsLeft(), left - 1, 2 * SuppliesWorld::kDelta);
        // Cuts the clock to 0.1 s so that one second of play ends the boost and leaves the world
        // stopped for the 20 s case.
        world.Fireboost().SetCurrentSecsLeft(0.1f);
        world.Play(1);
        ASSERT_EQ(world.Fireboost().State(), EState::Stop);
    }
}

TEST_F(FireboostSystemTest, StartedDuringANarrativeSceneItWaitsForTheSceneToEnd) {
    world.Narrative().SetIsGoing(true);
    // The boost goes from Stop straight to Pause. Income was never multiplied, so there is no
    // change to report until the scene ends.
    SuppliesFrame frame = world.StartFireboost(2, 50);
    EXPECT_TRUE(frame.fireboostChanges.empty());
    EXPECT_EQ(world.Fireboost().State(), EState::Pause);
    frame = world.Play(20);
    EXPECT_TRUE(frame.fireboostChanges.empty());
    world.Narrative().SetIsGoing(false);
    frame = world.Frame();
    EXPECT_EQ(frame.fireboostChanges, std::vector{true});
    EXPECT_NEAR(world.Fireboost().CurrentSecsLeft(), 50, SuppliesWorld::kDelta);
}

// In the background the fireboost stays going and the time away is taken off at once.
TEST_F(FireboostSystemTest, ABackgroundAbsenceCountsAgainstIt) {
    world.StartFireboost(2, 600);
    // 3600 s away exceed the 600 s bought, so the next frame ends the boost. The second round
    // starts from zero again and keeps 600 - 100 = 500 s.
    world.Away(3600);
    const SuppliesFrame frame = world.Frame();
    EXPECT_EQ(frame.fireboostChanges, std::vector{false});
    EXPECT_EQ(world.Fireboost().State(), EState::Stop);

    world.StartFireboost(2, 600);
    world.Away(100);
    world.Frame();
    EXPECT_TRUE(world.Fireboost().IsGoing());
    EXPECT_NEAR(world.Fireboost().CurrentSecsLeft(), 500, 3 * SuppliesWorld::kDelta);
}

// After a cold start the saved fireboost waits in Stop for the opening switch; the time away
// applied before it is thrown away then.
TEST_F(FireboostSystemTest, ColdStartDiscardsTheTimeAwayAndResumesAtTheOpeningSwitch) {
    world.StartFireboost(2, 600);
    world.Play(10);

    SuppliesWorld restarted;
    // The second world takes over the first one's models before Start, as a restarted game would
    // its save, with about 600 - 10 = 590 s left.
    restarted.Models() = world.Models();
    restarted.Start();
    EXPECT_EQ(restarted.Fireboost().State(), EState::Stop);
    const float saved = restarted.Fireboost().CurrentSecsLeft();
    EXPECT_NEAR(saved, 590, SuppliesWorld::kDelta);
    // An hour is longer than the saved 590 s, so if it were taken off, nothing would be left to
    // resume below.
    restarted.Away(3600);
    EXPECT_TRUE(restarted.Play(2).fireboostChanges.empty());
    EXPECT_EQ(restarted.Fireboost().State(), EState::Stop);

    const SuppliesFrame frame =
        restarted.Frame([](plix::PlixSignalsContext& s) { s.Get<shell::StartupSwitchEndedEvent>().Add(); });
    EXPECT_EQ(frame.fireboostChanges, std::vector{true});
    EXPECT_TRUE(restarted.Fireboost().IsGoing());
    // The seconds equal the saved ones: neither the 2 s played in Stop nor the resuming frame
    // itself is taken off.
    EXPECT_FLOAT_EQ(restarted.Fireboost().CurrentSecsLeft(), saved);
    EXPECT_FLOAT_EQ(restarted.Fireboost().CurrentMult(), 2);
}

TEST_F(FireboostSystemTest, TheOpeningSwitchWithoutASavedFireboostStartsNothing) {
    const SuppliesFrame frame = StartupSwitchEnded();
    EXPECT_TRUE(frame.fireboostChanges.empty());
    EXPECT_EQ(world.Fireboost().State(), EState::Stop);
}


// Gift offers: first after 20 s of play, then every 60 s, the clock stopped during a scene and
// blind to time away, until an expiry finds the free fireboost taken.
TEST_F(FireboostSystemTest, GiftOffersComeUntilTheFreeFireboostWasOffered) {
    SuppliesFrame played = world.Play(19);
    EXPECT_TRUE(played.shortOffers.empty());
    // 19 + 1.25 = 20.25 s of play crosses the first limit of 20 s.
    played = world.Play(1.25);
    ASSERT_EQ(played.shortOffers.size(), 1u);
    EXPECT_EQ(played.shortOffers[0].Id, shell::EOfferId::AdFireboost);
    EXPECT_FLOAT_EQ(played.shortOffers[0].Duration, 15);

    world.Narrative().SetIsGoing(true);
    EXPECT_TRUE(world.Play(120).shortOffers.empty());
    world.Narrative().SetIsGoing(false);
    world.Away(3600);
    // Neither the 120 s of the scene nor the 3600 s away moved the clock, so 58 s of play stay
    // short of the 60 s and the next 2 s complete them.
    EXPECT_TRUE(world.Play(58).shortOffers.empty());
    EXPECT_EQ(world.Play(2).shortOffers.size(), 1u);

    world.Fireboost().SetGiftActivated();
    // Ten minutes would hold about ten offers; the taken gift suppresses them all.
    EXPECT_TRUE(world.Play(600).shortOffers.empty());
}

// Does without the fixture because the flag has to be in the model before Start, and the fixture
// already starts its world in SetUp.
TEST(FireboostGiftTest, NoGiftOffersOnceTheFreeFireboostWasOffered) {
    SuppliesWorld world;
    world.Game().IsFireboostGiftActivated = true;
    world.Start();
    EXPECT_TRUE(world.Play(200).shortOffers.empty());
}

}  // namespace
}  // namespace tapcast::features::test
