// The shipped main character: what its template, skeleton and spine map give, and that every
// worn item of every area can be shown on it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/WorldTestSupport.h"
#include "world/person/WorldPerson.h"

namespace tapcast::world {
namespace {

using shell::EStuffId;

TEST(WorldPersonShipped, BothPosesHaveEveryAnimationKind) {
    testing::WorldFixture w;
    WorldPerson& p = *w.world->Person;
    const auto* sk = p.GetSkeletonAnimation();
    ASSERT_NE(sk, nullptr);
    struct Case {
        bool free;
        std::string prefix;
    };
    for (const Case& c : {Case{true, "FREE/"}, Case{false, "CAM/"}}) {
        SCOPED_TRACE(c.prefix);
        p._anims.LoadAnims(c.free);
        const auto names = [&](const char* part, int n) {
            std::vector<std::string> out;
            for (int i = 0; i < n; ++i) out.push_back(c.prefix + part + std::to_string(i));
            return out;
        };
        EXPECT_EQ(p._anims.Idle, c.prefix + "idle");
        EXPECT_EQ(p._anims.Hello, c.prefix + "hello");
        EXPECT_EQ(p._anims.SpeakIdle(), c.prefix + "speak_idle");
        EXPECT_EQ(p._anims.SpeakAnims(), names("speak_", 3));
        EXPECT_EQ(p._anims.EmotionAnims(), names("emotion_", 3));
        const std::pair<EStuffId, std::string> reacts[] = {
            {EStuffId::House, "react_house"}, {EStuffId::Car, "react_car"}, {EStuffId::Clothes, "react_clothes"},
            {EStuffId::Hair, "react_hair"},   {EStuffId::Skill0, "react_skill_0"}, {EStuffId::Skill4, "react_skill_4"}};
        for (const auto& [id, name] : reacts) EXPECT_EQ(p._anims.ReactAnims(id), std::vector<std::string>{c.prefix + name});
        EXPECT_EQ(p._anims.BoostParts,
                  (std::array<std::string, 3>{c.prefix + "boost_start", c.prefix + "boost_loop", c.prefix + "boost_end"}));
        EXPECT_NE(sk->Data()->FindAnimation(p._anims.GetPoseSwitch(c.free)), nullptr) << p._anims.GetPoseSwitch(c.free);
    }
    for (const char* nar : {"HAPPY", "SAD", "ANGRY", "SURPRISED", "THINK"})
        EXPECT_NE(sk->Data()->FindAnimation(std::string(WorldPerson::kNarrativePrefix) + nar), nullptr) << nar;
    EXPECT_EQ(p._speaksBetweenEmotion, 2);
    EXPECT_EQ(p._scaleRules.Rules.size(), static_cast<std::size_t>(w.Assets().AreasCount()));
}

// Every person stuff of every area: its item in the map with slots and attachments of the
// skeleton, its switch animations (over before a step shows the next item at 0.35 s), and a
// highlight to flash.
TEST(WorldPersonShipped, EveryWornItemCanBeShownOnTheCharacter) {
    testing::WorldFixture w;
    WorldPerson& p = *w.world->Person;
    const auto& data = *p.GetSkeletonAnimation()->Data();
    for (int area = 0; area < w.Assets().AreasCount(); ++area) {
        for (const WorldPersonStuffAsset& stuff : w.Assets()._assetsByArea[static_cast<std::size_t>(area)]._personStuffs) {
            SCOPED_TRACE(stuff.SpineItem);
            ASSERT_NO_THROW((void)p._spineMap->GetPairs(stuff.SpineItem));
            for (const SlotAttPair& pair : p._spineMap->GetPairs(stuff.SpineItem)) {
                const int slot = data.FindSlot(pair.Slot);
                ASSERT_GE(slot, 0) << pair.Slot;
                EXPECT_GE(data.FindAttachment(slot, pair.Att), 0) << pair.Att;
            }
            for (const std::string& anim : {stuff.AppearAnimName, stuff.DisappearAnimName}) {
                const auto* a = data.FindAnimation(anim);
                ASSERT_NE(a, nullptr) << anim;
                EXPECT_LT(a->duration, 0.35f) << anim;
            }
            if (stuff.Id != EStuffId::Watch && stuff.Id != EStuffId::Hair && stuff.Id != EStuffId::Clothes) {
                EXPECT_TRUE(p._stuffsSwitchesHighlights.SwitchGoNameToAnimation().contains(stuff.SwitchGoName)) << stuff.SwitchGoName;
            }
        }
    }
    for (const auto* anim : {&p._stuffsSwitchesHighlights._clothes, &p._stuffsSwitchesHighlights._hair,
                             &p._stuffsSwitchesHighlights._watchArmsFreePose, &p._stuffsSwitchesHighlights._watchArmsBusyPose}) {
        ASSERT_NE(anim->Get(), nullptr);
        EXPECT_FALSE(anim->Get()->Owner().ActiveSelf());
        EXPECT_TRUE(anim->Get()->Owner().Name().starts_with("switch_"));
    }
}

// A clothes tier switch through the holder, as a switch step runs it: the hide, then the show
// 0.35 s later on the same track; only the new item stays on.
TEST(WorldPersonShipped, AClothesTierSwitchLeavesOnlyTheNewItem) {
    testing::WorldFixture w;
    w.host.SetSimulatedDelta(1.0 / 32);
    w.LoadArea(0);
    WorldStuffsHolder& holder = w.Holder();
    WorldPerson& p = *w.world->Person;
    p.SetPose(true);
    const shell::WorldStuffDesc oldDesc(0, EStuffId::Clothes, 0, 0), newDesc(0, EStuffId::Clothes, 1, 0);
    holder.Show(oldDesc, false);
    const auto att = [&](const char* slot) { return std::string(p.GetSkeletonAnimation()->Slots().Attachment(slot)); };
    EXPECT_EQ(att("clothes"), "clothes_a0_t0");
    holder.TryHide(EStuffId::Clothes, true);
    w.host.StepFor(0.35);
    EXPECT_EQ(att("clothes"), "");
    holder.Show(newDesc, true);
    EXPECT_EQ(att("clothes"), "clothes_a0_t1");
    w.host.StepFor(1);
    EXPECT_EQ(att("clothes"), "clothes_a0_t1");
    EXPECT_EQ(att("hair"), "");
}

}  // namespace
}  // namespace tapcast::world
