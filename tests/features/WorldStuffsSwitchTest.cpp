#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/shell/models/ModelGame.h"
#include "tests/features/AreaWorld.h"

namespace tapcast::features::test {
namespace {

using shell::EStuffId;
using State = WorldStuffsSwitchSystem::ESwitchState;

// A new game: Watch, Mic and Light locked (level 0), every other item at level 1.
class WorldStuffsSwitch : public ::testing::Test {
protected:
    void SetUp() override { world.Start(); }

    // Runs frames until the sequence ends; the frames' events merged, with the number of
    // frames it took.
    AreaFrame UntilEnded(int& frames, int maxFrames = 60 * 20) {
        AreaFrame all;
        for (frames = 1; frames <= maxFrames; ++frames) {
            AreaFrame f = world.Frame();
            all.switchStarted += f.switchStarted;
            all.switchStepStarted += f.switchStepStarted;
            all.switchStep.insert(all.switchStep.end(), f.switchStep.begin(), f.switchStep.end());
            all.switchSounds += f.switchSounds;
            all.startupSwitchEnded += f.startupSwitchEnded;
            if (f.switchEnded) {
                all.switchEnded = f.switchEnded;
                all.lastIdWithReact = f.lastIdWithReact;
                return all;
            }
        }
        return all;
    }

    AreaWorld world;
};

TEST_F(WorldStuffsSwitch, InitShowsTheRoadClothesAndHairAtOnce) {
    for (EStuffId id : {EStuffId::Road, EStuffId::Clothes, EStuffId::Hair}) {
        ASSERT_TRUE(world.Shown(id).has_value()) << plix::EnumToString(id);
        EXPECT_EQ(world.Shown(id)->Tier, 0);
    }
    EXPECT_FALSE(world.Shown(EStuffId::House).has_value());
    EXPECT_EQ(world.Switch().State(), State::No);
}

// The opening sequence: one step per order in use among the items not yet shown, each a
// second long; its end lets the start-up switch end in the same frame.
TEST_F(WorldStuffsSwitch, OpeningSequenceEndsTheStartupSwitch) {
    const AreaFrame first = world.Frame();
    EXPECT_EQ(first.switchStarted, 1);
    EXPECT_EQ(first.switchStepStarted, 1);  // Cam and Tripod, the lowest order
    EXPECT_EQ(first.switchSounds, 1);
    EXPECT_TRUE(first.switchStep.empty());  // shown at the step's middle, not at its start
    EXPECT_EQ(world.Switch().State(), State::IsGoing);

    int frames = 0;
    const AreaFrame rest = UntilEnded(frames);
    ASSERT_EQ(rest.switchEnded, 1);
    EXPECT_EQ(rest.startupSwitchEnded, 1);
    EXPECT_EQ(rest.switchStarted, 0);
    // Orders 0 (Cam, Tripod), 2 (House), 3 (Car), 4 (Yard, Statue): four steps in all.
    EXPECT_EQ(rest.switchStepStarted + 1, 4);
    EXPECT_EQ(rest.switchSounds + 1, 4);
    const std::vector<EStuffId> expected{EStuffId::Cam,  EStuffId::Tripod, EStuffId::House,
                                         EStuffId::Car,  EStuffId::Yard,   EStuffId::Statue};
    EXPECT_EQ(rest.switchStep, expected);
    EXPECT_EQ(rest.lastIdWithReact, EStuffId::Car);
    // Four steps of a second, each next one a frame after the last ended, and the end a
    // frame after the last step.
    EXPECT_GE(frames + 1, 4 * 60);
    EXPECT_LE(frames + 1, 4 * 61 + 2);
    for (EStuffId id : expected) EXPECT_TRUE(world.Shown(id).has_value());
    for (EStuffId id : {EStuffId::Watch, EStuffId::Mic, EStuffId::Light})
        EXPECT_FALSE(world.Shown(id).has_value());
    EXPECT_EQ(world.Switch().State(), State::No);
}

TEST_F(WorldStuffsSwitch, StepShowsItsItemsAtTheMiddle) {
    world.Frame();
    int frame = 1;
    for (; frame < 60; ++frame)
        if (!world.Frame().switchStep.empty()) break;
    // 0.35 s after the start: the 21st frame after it, allowing one frame of rounding.
    EXPECT_GE(frame, 20);
    EXPECT_LE(frame, 22);
}

TEST_F(WorldStuffsSwitch, FireboostHoldsTheNextStepButNotTheRunningOne) {
    world.Frame();
    world.Fireboost().SetState(FireboostService::EState::Going);
    const AreaFrame step = world.Play(1.1);
    EXPECT_EQ(step.switchStep.size(), 2u);  // the running step finishes
    EXPECT_EQ(world.Play(3).switchStepStarted, 0);
    world.Fireboost().SetState(FireboostService::EState::Pause);
    EXPECT_EQ(world.Frame().switchStepStarted, 1);
}

TEST_F(WorldStuffsSwitch, OnlyATierCrossingPurchaseOfANonSkillStartsASequence) {
    int frames = 0;
    UntilEnded(frames);
    world.Game().Money = 1e9f;
    const auto raise = [&](EStuffId id, int target) {
        return world.Frame([&](plix::PlixSignalsContext& s) {
            StuffPurchaseFreeCmd& cmd = s.Get<StuffPurchaseFreeCmd>().Add();
            cmd.Id = id;
            cmd.TargetLvl = target;
        });
    };
    const AreaFrame paid = world.Frame([](plix::PlixSignalsContext& s) {
        StuffPurchaseCmd& cmd = s.Get<StuffPurchaseCmd>().Add();
        cmd.Id = EStuffId::House;
        cmd.LvlCount = 1;
    });
    ASSERT_EQ(world.Stuffs().GetStuffLvl(EStuffId::House), 2);
    EXPECT_EQ(paid.switchStarted, 0);                          // within the tier
    EXPECT_EQ(raise(EStuffId::Skill0, 6).switchStarted, 0);    // a skill, whatever its tier
    const AreaFrame crossing = raise(EStuffId::House, 5);      // the next tier
    EXPECT_EQ(crossing.switchStarted, 1);
    const AreaFrame rest = UntilEnded(frames);
    EXPECT_EQ(rest.switchStep, std::vector<EStuffId>{EStuffId::House});
    EXPECT_EQ(world.Shown(EStuffId::House)->Tier, 1);
}

TEST_F(WorldStuffsSwitch, TheTripodStepTakesAChangedLightAndMic) {
    int frames = 0;
    UntilEnded(frames);
    // Unlock the light and the microphone and move the tripod to its next tier at once.
    std::vector<int> lvls;
    for (const shell::ModelStuff& s : world.Game().Stuffs) lvls.push_back(s.Lvl);
    lvls[static_cast<std::size_t>(EStuffId::Light)] = 1;
    lvls[static_cast<std::size_t>(EStuffId::Mic)] = 1;
    world.SetLevels(lvls);
    const AreaFrame crossing = world.Frame([](plix::PlixSignalsContext& s) {
        StuffPurchaseFreeCmd& cmd = s.Get<StuffPurchaseFreeCmd>().Add();
        cmd.Id = EStuffId::Tripod;
        cmd.TargetLvl = 5;
    });
    EXPECT_EQ(crossing.switchStarted, 1);
    const AreaFrame rest = UntilEnded(frames);
    EXPECT_EQ(rest.switchStep, (std::vector<EStuffId>{EStuffId::Light, EStuffId::Mic, EStuffId::Tripod}));
    EXPECT_EQ(rest.switchStepStarted + crossing.switchStepStarted, 1);
}

TEST(WorldStuffsSwitchOrder, Tables) {
    EXPECT_EQ(WorldStuffsSwitchSystem::GetOrder(EStuffId::Tripod), 0);
    EXPECT_EQ(WorldStuffsSwitchSystem::GetOrder(EStuffId::Mic), 1);
    EXPECT_EQ(WorldStuffsSwitchSystem::GetOrder(EStuffId::Watch), 6);
    EXPECT_EQ(WorldStuffsSwitchSystem::GetOrder(EStuffId::Hair), 10);
    EXPECT_EQ(WorldStuffsSwitchSystem::GetOrder(EStuffId::Skill3), 10);
    EXPECT_TRUE(WorldStuffsSwitchSystem::HasReact(EStuffId::Car));
    EXPECT_FALSE(WorldStuffsSwitchSystem::HasReact(EStuffId::Tripod));
}

}  // namespace
}  // namespace tapcast::features::test
