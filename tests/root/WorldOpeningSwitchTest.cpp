// The opening switch of a new game, frame by frame, in the game's Main group over the world
// of the shipped data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/root/IdleLoopHarness.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::root::test {
namespace {

using shell::EStuffId;
using shell::WorldStuffDesc;
using State = world::EWorldSceneObjectState;

TEST(WorldOpeningSwitch, TheMainGroupBringsInTheNewGamesWorldStepByStep) {
    shell::testing::LogCapture log;
    platform::ConsoleRecorder console;
    IdleLoopHarness game;
    game.Start();
    world::testing::ShippedWorld& world = game.World();
    world::WorldStuffsHolder& holder = world.Holder();
    const auto object = [&](const std::string& name) -> world::WorldSceneObject& { return world.ObjectOf(name); };

    // After init: the road shown at once, the clothes and the hair on the character, the
    // house's backdrop coming in.
    EXPECT_EQ(object("area0_road").State, State::Shown);
    EXPECT_TRUE(object("area0_road").Owner().ActiveSelf());
    EXPECT_EQ(world.world->Person->GetSkeletonAnimation()->Slots().Attachment("clothes"), "clothes_a0_t0");
    EXPECT_EQ(world.world->Person->GetSkeletonAnimation()->Slots().Attachment("hair"), "hair_a0_t0");
    EXPECT_EQ(object("area0_back").State, State::Showing);

    // Frame 1: the sequence starts with the camera and tripod step; nothing to hide.
    IdleLoopFrame first = game.Step();
    EXPECT_EQ(first.switchStarted, 1);
    EXPECT_EQ(first.switchStepStarted, 1);
    EXPECT_TRUE(first.switchStep.empty());
    EXPECT_TRUE(object("area0_cam").IsHidden());

    // The frame at 0.35 s shows both, one step event each.
    std::vector<EStuffId> steps;
    int frames = 1;
    for (; frames < 40 && steps.empty(); ++frames) {
        const IdleLoopFrame& f = game.Step();
        steps = f.switchStep;
    }
    EXPECT_EQ(steps, (std::vector<EStuffId>{EStuffId::Cam, EStuffId::Tripod}));
    EXPECT_EQ(frames, 1 + 12);  // 0.35 s of 1/32 s frames
    EXPECT_EQ(object("area0_cam").State, State::Showing);
    EXPECT_EQ(object("area0_tripod").State, State::Showing);

    // Then the house, the car, the yard and the statue; the ended event carries the car and
    // the start-up switch ends in its frame.
    std::vector<int> stepStarts;
    int ended = 0;
    std::optional<EStuffId> react;
    int startupEnded = 0;
    for (; frames < 32 * 10 && ended == 0; ++frames) {
        const IdleLoopFrame& f = game.Step();
        steps.insert(steps.end(), f.switchStep.begin(), f.switchStep.end());
        if (f.switchStepStarted) stepStarts.push_back(frames);
        ended += f.switchEnded;
        if (f.switchEnded) {
            react = f.lastIdWithReact;
            startupEnded = f.startupSwitchEnded;
        }
    }
    EXPECT_EQ(steps, (std::vector<EStuffId>{EStuffId::Cam, EStuffId::Tripod, EStuffId::House, EStuffId::Car, EStuffId::Yard,
                                            EStuffId::Statue}));
    ASSERT_EQ(stepStarts.size(), 3u);
    EXPECT_EQ(stepStarts[0], 33);  // a step lasts 1.0 s; the next begins a frame after its end
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(react, EStuffId::Car);
    EXPECT_EQ(startupEnded, 1);
    for (EStuffId id : {EStuffId::Mic, EStuffId::Light, EStuffId::Watch}) EXPECT_FALSE(holder.TryGetShown(id)) << plix::EnumToString(id);
    EXPECT_EQ(holder.TryGetShown(EStuffId::House), WorldStuffDesc(0, EStuffId::House, 0, 0));

    // Nothing of the world warned (the harness's systems without a UI say so, once each).
    std::vector<std::string> complaints;
    for (const auto& line : log.Take())
        if ((line.starts_with("Warning|DM_LOG:: Stuffs") || line.starts_with("Error|DM_LOG:: Stuffs")) &&
            line.find("|Ui") == std::string::npos)
            complaints.push_back(line);
    for (const auto& m : console.Messages())
        if (m.kind != platform::ConsoleKind::Log && !m.text.starts_with("[")) complaints.push_back(m.text);
    EXPECT_EQ(complaints, std::vector<std::string>{});
}

}  // namespace
}  // namespace tapcast::root::test

namespace tapcast::root::test {
namespace {

template <class Instances>
std::size_t OfArea(const Instances& instances, int area) {
    std::size_t n = 0;
    for (const auto* list : {&instances.Loading(), &instances.Loaded(), &instances.Releasing()})
        for (const auto& i : *list) n += i->Area == area ? 1 : 0;
    return n;
}

// Eight relocations in a row from a new game: past 0.9 the next area loads; after each
// relocation the world holds the new area and lets the old one go, with nothing warned.
TEST(WorldThroughTheAreas, EightRelocationsInARow) {
    shell::testing::LogCapture log;
    IdleLoopHarness h;
    h.Start();
    h.RunUntilStartupSwitchEnded();
    world::WorldStuffsHolder& holder = h.World().Holder();
    const auto& scene = holder.SceneStuffs().Instances();
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            h.Step();
            if (h.Screens().IsAnyScreenShown()) h.CloseShownScreen();
        }
    };
    const int areas = h.Configs().Area->Count;
    ASSERT_EQ(areas, 9);
    for (int area = 0; area + 1 < areas; ++area) {
        SCOPED_TRACE(area);
        ASSERT_EQ(h.Area().Area(), area);
        // Money for the whole area: progress 1, the next area preloads.
        h.Add([&](plix::PlixSignalsContext& s) {
            h.Money().Change(h.Area().TotalMoneyInArea() - h.Area().CurrSpentMoney(), true, shell::ESource::QA,
                             s.Get<shell::MoneyChangedEvent>());
        });
        play(3);
        ASSERT_TRUE(h.Area().IsRelocAvailable());
        EXPECT_EQ(OfArea(scene, area + 1), h.World().Assets().EnumerateAllSceneStuffs(area + 1).size());
        h.Relocate();
        int relocatedIn = -1;
        const int wait = h.Configs().Area->AreaRelocateDurations[static_cast<std::size_t>(area)];
        for (int frame = 0; frame < (wait + 10) * 32 && relocatedIn < 0; ++frame) {
            if (h.Step().relocated > 0) relocatedIn = frame;
            if (h.Screens().IsAnyScreenShown()) h.CloseShownScreen();
        }
        ASSERT_GE(relocatedIn, 0) << "no relocation";
        ASSERT_EQ(h.Area().Area(), area + 1);
        // The character stands where the new area places it.
        const world::WorldPerson& person = *h.World().world->Person;
        const auto& rule = person._scaleRules.Rules.at(static_cast<std::size_t>(area + 1));
        EXPECT_EQ(person.GetTransform().LocalPosition(), (platform::scene::Vector3{rule.Pos.x, rule.Pos.y, 0}));
        EXPECT_EQ(person.GetTransform().LocalScale().z, rule.Scale);
        play(32 * 25);  // the switch into the new area, then a release attempt
        EXPECT_EQ(OfArea(scene, area), 0u);
        EXPECT_EQ(OfArea(holder.SceneOthers().Instances(), area), 0u);
        EXPECT_EQ(holder.TryGetShown(shell::EStuffId::House)->Area, area + 1);
    }
    std::vector<std::string> complaints;
    for (const auto& line : log.Take())
        if ((line.starts_with("Warning|DM_LOG:: Stuffs") || line.starts_with("Error|DM_LOG:: Stuffs") ||
             line.starts_with("Warning|DM_LOG:: SkeletalAnim") || line.starts_with("Error|DM_LOG:: SkeletalAnim")) &&
            line.find("|Ui") == std::string::npos)
            complaints.push_back(line);
    EXPECT_EQ(complaints, std::vector<std::string>{});
}

}  // namespace
}  // namespace tapcast::root::test
