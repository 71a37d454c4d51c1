// The main character in the game's Main group over the world of the shipped data: the pose at
// init, the hello after the opening switch, the pose switch with the tripod's first tier, and
// a second initialisation of the world.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::root::test {
namespace {

using shell::EStuffId;

std::string BodyOf(const world::WorldPerson& person) {
    return std::string(person.GetSkeletonAnimation()->GetCurrent(world::WorldPerson::kBodyTrack).Name());
}

std::vector<std::string> Complaints(shell::testing::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Take())
        if ((line.starts_with("Warning|") || line.starts_with("Error|")) &&
            (line.find("DM_LOG:: SkeletalAnim") != std::string::npos || line.find("DM_LOG:: Stuffs") != std::string::npos) &&
            line.find("|Ui") == std::string::npos)  // the harness's systems without a UI say so
            out.push_back(line);
    return out;
}

TEST(WorldPersonMainGroup, PoseAtInitHelloAfterTheOpeningSwitchAndThePoseWithTheTripodsTier) {
    shell::testing::LogCapture log;
    IdleLoopHarness game;
    game.Start();
    world::WorldPerson& person = *game.World().world->Person;
    // A new game: the tripod at tier 0, arms free, with the pose's switch animation.
    EXPECT_TRUE(person.IsArmsFreePose);
    EXPECT_EQ(BodyOf(person), "POSE/to_free");
    EXPECT_EQ(person.GetTransform().LocalPosition().x, person._scaleRules.Rules.at(0).Pos.x);

    // The opening switch: the first step idles the body, its end says hello.
    bool idled = false;
    int ended = 0;
    for (int frame = 0; frame < 32 * 20 && ended == 0; ++frame) {
        const IdleLoopFrame& f = game.Step();
        if (f.switchStepStarted) idled = idled || BodyOf(person) == "FREE/idle";
        if (f.switchEnded) {
            ++ended;
            EXPECT_EQ(BodyOf(person), "FREE/hello");
        }
    }
    ASSERT_EQ(ended, 1);
    EXPECT_TRUE(idled);
    for (int i = 0; i < 32 * 3; ++i) game.Step();
    EXPECT_TRUE(BodyOf(person).starts_with("FREE/speak") || BodyOf(person).starts_with("FREE/emotion")) << BodyOf(person);

    // The tripod's first tier: the pose changes in the frame whose step shows the tripod.
    const int tier1 = game.Configs().Area->LvlsInTier + 1;
    game.Add([&](plix::PlixSignalsContext& s) {
        features::StuffPurchaseFreeCmd& cmd = s.Get<features::StuffPurchaseFreeCmd>().Add();
        cmd.Id = EStuffId::Tripod;
        cmd.TargetLvl = tier1;
    });
    int tripodFrame = -1;
    for (int frame = 0; frame < 32 * 20 && tripodFrame < 0; ++frame) {
        const IdleLoopFrame& f = game.Step();
        const bool tripod = std::find(f.switchStep.begin(), f.switchStep.end(), EStuffId::Tripod) != f.switchStep.end();
        if (tripod) {
            tripodFrame = frame;
            EXPECT_FALSE(person.IsArmsFreePose);
            EXPECT_EQ(BodyOf(person), "POSE/to_cam");
        } else {
            ASSERT_TRUE(person.IsArmsFreePose) << frame;
        }
    }
    ASSERT_GE(tripodFrame, 0);
    for (int i = 0; i < 32 * 5; ++i) game.Step();
    EXPECT_TRUE(BodyOf(person).starts_with("CAM/")) << BodyOf(person);
    EXPECT_EQ(Complaints(log), std::vector<std::string>{});
}

TEST(WorldPersonMainGroup, ASecondInitOfTheWorldTakesEveryItemOff) {
    IdleLoopHarness game;
    game.Start();
    game.RunUntilStartupSwitchEnded();
    world::testing::ShippedWorld& world = game.World();
    const auto& slots = world.world->Person->GetSkeletonAnimation()->Slots();
    EXPECT_EQ(slots.Attachment("clothes"), "clothes_a0_t0");
    world.world->Person->ShowStuffWithoutAnim("watch_a3_t2");
    world.world->Init(world.context);
    for (const auto& slot : slots.All()) EXPECT_EQ(slot.attachment, "") << slot.slot;
}

}  // namespace
}  // namespace tapcast::root::test
