// Flying rewards: ten copies per item 0.05 s apart, each gone 1.5 s after its launch with one
// reward sound; the target of every reward kind; command deletion; the copy's placement.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "framework/values/PlixEnum.h"
#include "platform/scene/Image.h"
#include "platform/scene/RectTransform.h"
#include "tests/ui/MainPanelsTestSupport.h"
#include "ui/flying/UiCollectRewardPanelSystem.h"

namespace tapcast::ui {
namespace {

using shell::ESimpleRewardItemType;
using platform::scene::SceneObject;
using platform::scene::Vector3;

// Sends reward commands to the system and watches the picture copies it launches in the rewards
// panel: how many, when, with what sound, and from where to where. A test adds commands to the
// signal list, runs the system, which takes them out and starts the flights, then ends the frame
// and steps the world so the copies move. Sounds have to be read between the run and the end of
// the frame. The items built here are 80 by 60 rectangles centred on the given point, with a
// sprite name made from the reward kind.
FlyingRewardItem Item(ESimpleRewardItemType type, Vector3 at = {0, 0, 0}) {
    FlyingRewardItem item;
    item.SourcePos = at;
    item.SourceCorners = {Vector3{at.x - 40, at.y - 30, 0}, Vector3{at.x - 40, at.y + 30, 0},
                          Vector3{at.x + 40, at.y + 30, 0}, Vector3{at.x + 40, at.y - 30, 0}};
    item.Sprite = "reward_" + std::string(plix::EnumToString(type));
    item.Type = type;
    return item;
}

class FlyingRewardTest : public ::testing::Test {
protected:
    // The panel is initialised before the system starts, and the system reaches it through the
    // callback rather than holding its own.
    FlyingRewardTest() {
        world.panels.FlyingRewardsPanel->Init(world.context);
        system = world.Start(std::make_unique<UiCollectRewardPanelSystem>(
            [this](shell::IContextForSystems&) -> UiFlyingRewardsPanel& { return *world.panels.FlyingRewardsPanel; }));
    }

    // Each call adds one separate command, so several calls before a run test how the system
    // handles a list of them.
    void Command(std::vector<FlyingRewardItem> items) {
        world.context.signals.Get<FlyingRewardCmd>().Add().RewardAnimationItemsData = std::move(items);
    }
    // One frame of the game: the system runs, the pools end their frame, the scene steps.
    void Frame() {
        system->Run();
        world.EndFrame();
        world.Step();
    }
    // Finds copies by the "Item_" at the start of their names, so other children of the layer,
    // such as a label, aren't counted.
    std::vector<SceneObject*> Copies() const {
        std::vector<SceneObject*> copies;
        const SceneObject& layer = world.panels.FlyingRewardsPanel->Owner();
        for (std::size_t i = 0; i < layer.ChildCount(); ++i)
            if (layer.Child(i).Name().rfind("Item_", 0) == 0) copies.push_back(&layer.Child(i));
        return copies;
    }
    // Counts the reward sounds waiting at this moment, not a running total; a caller that wants
    // them all has to ask in every frame.
    int Sounds() {
        int count = 0;
        for (const auto& cmd : world.context.signals.Get<shell::AudioPlayCmd>())
            if (cmd.SoundType == shell::ESoundType::MoneyReward) ++count;
        return count;
    }

    // Declared before the system so that it is destroyed after it, as the system works on the
    // world's panel and signals.
    test::HudWorld world;
    std::unique_ptr<UiCollectRewardPanelSystem> system;
};

// Goes through the frame by hand instead of calling Frame(), because the copies and sounds must be
// looked at after the run and before the frame ends.
TEST_F(FlyingRewardTest, OneMoneyItemMakesTenCopiesThatLiveOneAndAHalfSeconds) {
    Command({Item(ESimpleRewardItemType::Money, {0, 0, 0})});
    std::map<std::string, double> born;
    std::map<std::string, double> gone;
    std::vector<double> soundTimes;
    const double start = world.host.Time();
    // A step is 0.01 s, so this covers 4 s, while the last copy starts at 0.45 s and is gone by
    // about 1.95 s.
    for (int frame = 0; frame < 400; ++frame) {
        const double now = world.host.Time() - start;
        system->Run();
        for (int i = Sounds(); i > 0; --i) soundTimes.push_back(now);
        std::map<std::string, bool> alive;
        for (SceneObject* copy : Copies()) {
            alive[copy->Name()] = true;
            // try_emplace keeps the first time a name was seen and ignores later frames; the same
            // trick below records the first frame in which a copy is missing.
            born.try_emplace(copy->Name(), now);
        }
        for (const auto& [name, at] : born)
            if (!alive.count(name)) gone.try_emplace(name, now);
        world.EndFrame();
        world.Step();
    }
    ASSERT_EQ(born.size(), 10u);
    ASSERT_EQ(gone.size(), 10u);
    ASSERT_EQ(soundTimes.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const std::string name = "Item_" + std::to_string(i);
        SCOPED_TRACE(name);
        // Copy 3, for instance, is due at 0.15 s; the tolerance is one frame, since a launch can
        // only happen in a run of the system.
        EXPECT_NEAR(born.at(name), 0.05 * i, 0.011);
        // The sound belongs to the launch, not to the arrival: both must fall in the same frame.
        EXPECT_NEAR(soundTimes[static_cast<std::size_t>(i)], born.at(name), 1e-9);
        // Seen alive at 1.5 s minus a frame, gone by one frame after.
        EXPECT_NEAR(gone.at(name) - born.at(name), 1.5, 0.021);
    }
    EXPECT_TRUE(Copies().empty());
    EXPECT_TRUE(world.context.signals.Get<FlyingRewardCmd>().IsEmpty());
}

TEST_F(FlyingRewardTest, TargetOfEveryRewardKind) {
    const UiFlyingRewardsPanel& panel = *world.panels.FlyingRewardsPanel;
    // Maps the name of each target object to the reward numbers that fly there. The empty name
    // stands for no target and includes numbers such as -1, which must give null rather than some
    // default place.
    const std::map<std::string, std::vector<int>> targets = {
        {"targetMoney", {0}},
        {"targetSubs", {1}},
        {"targetGold", {2, 28}},
        {"targetBoosters", {4, 5, 6, 7, 8, 9, 10}},
        {"targetProperty", {11, 12, 13, 14, 15}},
        {"targetEquipment", {16, 17, 18, 19}},
        {"targetStyle", {20, 21, 22}},
        {"targetSkill", {23, 24, 25, 26, 27}},
        {"", {3, 29, 30, 31, -1}},
    };
    for (const auto& [target, kinds] : targets) {
        for (int kind : kinds) {
            SCOPED_TRACE("kind " + std::to_string(kind));
            const platform::scene::Transform* found =
                panel.GetRewardItemEndPosition(static_cast<ESimpleRewardItemType>(kind));
            // Turning null into an empty name lets one comparison cover kinds with and without a
            // target.
            EXPECT_EQ(found == nullptr ? std::string() : found->Owner().Name(), target);
        }
    }
}

TEST_F(FlyingRewardTest, ItemsWithoutTargetAreSkippedAndCommandsAreDeletedInOneRun) {
    // A target left unset counts as no target.
    world.panels.FlyingRewardsPanel->FlyingIconTweenTargetSubs = nullptr;
    // A command without items launches nothing but still has to be removed, or it would stay in
    // the list for good.
    Command({});
    Command({Item(ESimpleRewardItemType::NoAds), Item(ESimpleRewardItemType::Gold),
             Item(ESimpleRewardItemType::Subs)});
    Command({Item(ESimpleRewardItemType::AdSkipTicket)});
    system->Run();
    // Commands go in the run that reads them, although the flights they started last well beyond
    // it.
    EXPECT_TRUE(world.context.signals.Get<FlyingRewardCmd>().IsEmpty());
    // Gold and the ticket each launch their first copy now.
    EXPECT_EQ(Copies().size(), 2u);
    // Skipped items make no sound either: four were sent, two fly, two are heard.
    EXPECT_EQ(Sounds(), 2);
    world.EndFrame();
    // Three seconds, more than the 1.95 s the last of the ten copies needs.
    world.Step(300);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(FlyingRewardTest, ACommandAddedAfterTheRunPlaysNextFrame) {
    system->Run();
    Command({Item(ESimpleRewardItemType::Money)});
    world.EndFrame();
    // Ending the frame must not drop a command that the system hasn't seen yet; only a run removes
    // it.
    EXPECT_EQ(world.context.signals.Get<FlyingRewardCmd>().Count(), 1);
    system->Run();
    EXPECT_EQ(Copies().size(), 1u);
}

TEST_F(FlyingRewardTest, ACopyStartsOnItsSourceAsLargeAsItAndEndsOnTheTargetAsItWasAtTheStart) {
    SceneObject& layer = world.panels.FlyingRewardsPanel->Owner();
    SceneObject& sibling = world.Ui("label", &layer);
    // With the layer at scale 2, world size and local size differ, so a copy sized without
    // dividing by the layer's scale would come out twice too large.
    layer.GetTransform().SetLocalScale(2.0f);
    Command({Item(ESimpleRewardItemType::Camera, {50, 60, 0})});
    system->Run();
    ASSERT_EQ(Copies().size(), 1u);
    SceneObject& copy = *Copies()[0];
    // The copy goes in as the first child, ahead of the label that was there before it.
    EXPECT_EQ(copy.SiblingIndex(), 0);
    EXPECT_GT(sibling.SiblingIndex(), 0);
    EXPECT_EQ(copy.GetComponent<platform::scene::Image>()->Sprite(), "reward_Camera");
    const platform::scene::RectTransform& rt = *copy.GetRectTransform();
    EXPECT_EQ(rt.Position(), (Vector3{50, 60, 0}));
    // 80 x 60 in the world is 40 x 30 in the layer scaled by 2.
    EXPECT_EQ(rt.SizeDelta(), (platform::scene::Vector2{40, 30}));
    EXPECT_EQ(rt.LocalScale(), (Vector3{1, 1, 1}));

    // The target's place is noted before it is moved away. The copy has already been launched, so
    // it must still head for this point and not for (999, 999).
    const Vector3 end = world.panels.FlyingRewardsPanel->FlyingIconTweenTargetEquipment->Position();
    world.panels.FlyingRewardsPanel->FlyingIconTweenTargetEquipment->SetPosition({999, 999, 0});
    // The reference turns empty when the object is destroyed, which the last check needs; a plain
    // pointer couldn't tell.
    const platform::scene::Ref<SceneObject> first = &copy;
    double angleMax = 0;
    // Stops at 1.49 s, one frame before the end, while the copy still exists and can be measured.
    for (int frame = 0; frame < 149; ++frame) {
        world.EndFrame();
        world.Step();
        // Takes the largest tilt to either side over the whole flight, so a swing beyond 60
        // degrees in the middle is caught too.
        angleMax = std::max(angleMax, std::abs(static_cast<double>(first->GetTransform().LocalEulerAngles().z)));
    }
    ASSERT_TRUE(first);
    // A frame before the end the in-back ease is within a few percent of the start's target.
    const Vector3 at = first->GetTransform().Position();
    const float travel = std::sqrt((end - Vector3{50, 60, 0}).SqrMagnitude());
    EXPECT_LT(std::sqrt((end - at).SqrMagnitude()), 0.05f * travel);
    EXPECT_LE(angleMax, 60.0 + 1e-3);
    // The copy started at scale 1 and must have shrunk clearly by the time it arrives.
    EXPECT_LT(first->GetTransform().LocalScale().x, 0.8f);
    world.Step(2);
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace tapcast::ui
