// The stuffs holder's and the backs-and-boxes part's edge cases over the shipped world.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Renderer.h"
#include "tests/shell/HelpersLogCapture.h"
#include "tests/world/WorldTestSupport.h"

namespace tapcast::world {
namespace {

using shell::EStuffId;
using shell::EWorldSceneOtherId;
using shell::WorldStuffDesc;
using State = EWorldSceneObjectState;

// Each test starts with area 0 fully loaded and nothing shown by the test yet. SetUp waits for the
// load to end, so a Show in the tests works on objects that already exist.
class WorldHolderCases : public ::testing::Test, public testing::WorldFixture {
protected:
    void SetUp() override {
        Holder().StartLoadingArea(0);
        LoadPended();
    }
    // Matches the whole desc, and looks in the releasing list as well as the loaded one, so it
    // still finds an object of an area on its way out. An instance that is still loading is not
    // looked for and ends in the throw.
    WorldSceneObject& SceneObjectOf(const WorldStuffDesc& desc) const {
        for (const auto* list : {&Holder().SceneStuffs().Instances().Loaded(), &Holder().SceneStuffs().Instances().Releasing()})
            for (const auto& i : *list)
                if (i->Desc == desc) return *i->GetObj();
        throw std::runtime_error("no object of " + desc.ToString());
    }
    // The cast is unchecked and rests on the name alone: area 0 gives "area0_assistant", which has
    // to be a WorldSlave.
    WorldSlave& Assistant(int area) const { return static_cast<WorldSlave&>(ObjectOf("area" + std::to_string(area) + "_assistant")); }
};

// Covers a show that interrupts a hide already playing. With animation the object goes back to
// Showing and reaches Shown later; without it the state is Shown at once.
TEST_F(WorldHolderCases, ShowOfAnObjectStillHidingGoesAhead) {
    const WorldStuffDesc house(0, EStuffId::House, 0, 0);
    for (const bool withAnim : {true, false}) {
        SCOPED_TRACE(withAnim);
        Holder().Show(house, true);
        host.StepFor(0.6);
        WorldSceneObject& obj = SceneObjectOf(house);
        ASSERT_EQ(obj.State, State::Shown);
        Holder().TryHide(EStuffId::House, true);
        ASSERT_EQ(obj.State, State::Hiding);
        // Long enough for the hide to be under way and too short for it to end, which sets this
        // case apart from the opposite calls within one frame tested below.
        host.StepFor(0.1);
        ASSERT_EQ(obj.State, State::Hiding);
        Holder().Show(house, withAnim);
        EXPECT_EQ(obj.State, withAnim ? State::Showing : State::Shown);
        EXPECT_TRUE(obj.Owner().ActiveSelf());
        host.StepFor(0.6);
        EXPECT_EQ(obj.State, State::Shown);
        // Hides at once, so the second pass starts from a hidden object and not from one left
        // shown by the first.
        Holder().TryHide(EStuffId::House, false);
    }
}

// A hide or a show in the frame of the opposite call, before its clip began, ends at rest at
// once instead of waiting for a clip that never plays.
TEST_F(WorldHolderCases, ShowAndHideInOneFrameEndAtRest) {
    // The four numbers of a desc are area, stuff, tier and variant, so this is the road of area 0
    // at tier 3, variant 0.
    const WorldStuffDesc road(0, EStuffId::Road, 3, 0);
    Holder().Show(road, true);
    Holder().TryHide(EStuffId::Road, true);
    WorldSceneObject& obj = SceneObjectOf(road);
    EXPECT_EQ(obj.State, State::Hidden);
    EXPECT_FALSE(obj.Owner().ActiveSelf());
    // Sets up the mirrored case. The object is shown at once, and the step puts the following hide
    // and show into a later frame of their own.
    Holder().Show(road, false);
    host.StepFor(0.1);
    Holder().TryHide(EStuffId::Road, true);
    Holder().Show(road, true);
    EXPECT_EQ(obj.State, State::Shown);
    // Time passes to prove that the cancelled hide left nothing behind that would change the state
    // later.
    host.StepFor(0.6);
    EXPECT_EQ(obj.State, State::Shown);
    // An ordinary hide must still play to its end after the two cancelled pairs; 0.35 s is just
    // over the length of its clip.
    Holder().TryHide(EStuffId::Road, true);
    host.StepFor(0.35);
    EXPECT_EQ(obj.State, State::Hidden);
}

// Area 0 is put on the way out while area 1 stays, then one of its items is asked for again. The
// same object must come back, with no second copy and no new load.
TEST_F(WorldHolderCases, ReleasingObjectIsTakenBackAndShownWithoutAReload) {
    Holder().StartLoadingArea(1);
    LoadPended();
    Holder().StartReleasingExcept(1);
    const WorldStuffDesc car(0, EStuffId::Car, 1, 1);
    // Counted before the show, so that an additional object made by it would be noticed below.
    const std::size_t objects = AliveObjects();
    WorldSceneObject* before = nullptr;
    for (const auto& i : Holder().SceneStuffs().Instances().Releasing())
        if (i->Desc == car) before = i->GetObj();
    // Fatal on purpose: without an object from the releasing list, the pointer would be
    // dereferenced as null further down.
    ASSERT_NE(before, nullptr);
    Holder().Show(car, true);
    EXPECT_EQ(&SceneObjectOf(car), before);
    EXPECT_EQ(before->State, State::Showing);
    EXPECT_EQ(AliveObjects(), objects);
    EXPECT_EQ(loader.PendingCount(), 0u);
    // SceneObjectOf accepts a releasing instance too, so the move back to the loaded list needs
    // its own check.
    const auto& loaded = Holder().SceneStuffs().Instances().Loaded();
    EXPECT_TRUE(std::any_of(loaded.begin(), loaded.end(), [&](const auto& i) { return i->Desc == car; }));
}

// Each part hands tracks out on its own, by short name in order of first use: the person's
// hair, watch, hair get 1, 2, 1 and the side characters' first (the light) gets 1.
TEST_F(WorldHolderCases, SwitchTracksByShortName) {
    // Has to exist before the first Show, since the track numbers are read out of the lines logged
    // by these calls.
    shell::testing::LogCapture log;
    Holder().Show(WorldStuffDesc(0, EStuffId::Hair, 1, 0), true);
    Holder().Show(WorldStuffDesc(0, EStuffId::Watch, 1, 0), true);
    Holder().TryHide(EStuffId::Hair, true);
    Holder().Show(WorldStuffDesc(0, EStuffId::Light, 1, 0), true);
    std::vector<std::string> tracks;
    // The searched text is 11 characters long and one character is taken after it, so this reads
    // single-digit tracks only.
    for (const std::string& line : log.Take())
        if (auto at = line.find("trackIdx = "); at != std::string::npos) tracks.push_back(line.substr(at + 11, 1));
    // Four calls leave three numbers here, so the light's track is checked on the assistant's own
    // animation below.
    EXPECT_EQ(tracks, (std::vector<std::string>{"1", "2", "1"}));
    const auto entry = Assistant(0).SkAnim()->GetCurrent(1);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry.Name(), "SWITCH/light_appear");
}

// A tier switch of the light must reuse the side character already on stage. The light goes from
// tier 0 to tier 1 while the assistant stays Shown throughout.
TEST_F(WorldHolderCases, ItemsOfOneSideCharacterShareItsObject) {
    Holder().Show(WorldStuffDesc(0, EStuffId::Light, 0, 0), true);
    WorldSlave& assistant = Assistant(0);
    EXPECT_EQ(assistant.State, State::Showing);
    host.StepFor(0.6);
    ASSERT_EQ(assistant.State, State::Shown);
    Holder().TryHide(EStuffId::Light, true);
    host.StepFor(0.35);  // as a switch step shows the new visual
    Holder().Show(WorldStuffDesc(0, EStuffId::Light, 1, 0), true);
    EXPECT_EQ(&Assistant(0), &assistant);
    EXPECT_EQ(assistant.State, State::Shown);  // no second show of the side character
    // Index 1 asks for a second object of the same name, and the throw proves there is none.
    EXPECT_THROW(ObjectOf("area0_assistant", 1), std::runtime_error);
    host.StepFor(0.6);
    // The attachment name carries area and tier, so "light_a0_t1" shows that the new tier replaced
    // tier 0 on the shared object.
    EXPECT_EQ(assistant.SkAnim()->Slots().Attachment("light"), "light_a0_t1");
}

// The same call has two outcomes. While area 0 is current, hiding the light leaves the assistant
// Shown; once the area is releasing, the assistant itself has to hide, as its area is leaving.
TEST_F(WorldHolderCases, HidingAnItemOfAReleasingSideCharacterHidesIt) {
    Holder().Show(WorldStuffDesc(0, EStuffId::Light, 2, 0), true);
    host.StepFor(0.6);
    Holder().TryHide(EStuffId::Light, true);
    EXPECT_EQ(Assistant(0).State, State::Shown);  // of the current area: it stays
    // Puts a light back on, so that there is an item to hide after the release has started.
    Holder().Show(WorldStuffDesc(0, EStuffId::Light, 3, 0), true);
    host.StepFor(0.6);
    Holder().StartLoadingArea(1);
    LoadPended();
    Holder().StartReleasingExcept(1);
    Holder().TryHide(EStuffId::Light, true);
    EXPECT_EQ(Assistant(0).State, State::Hiding);
}

// Both areas are loaded and shown first, because the toggles for backs and side characters are
// expected to reach every loaded area and not just one.
TEST_F(WorldHolderCases, RendererToggles) {
    Holder().StartLoadingArea(1);
    LoadPended();
    Holder().Show(WorldStuffDesc(0, EStuffId::Clothes, 1, 0), false);
    Holder().Show(WorldStuffDesc(0, EStuffId::Car, 1, 0), false);
    Holder().Show(WorldStuffDesc(0, EStuffId::Tripod, 2, 0), true);
    Holder().Show(WorldStuffDesc(0, EStuffId::Light, 0, 0), true);
    Holder().ShowAreaBack(0);
    Holder().ShowAreaBack(1);
    // Kept as a string of its own, so the later comparison is with the text from before the
    // toggle.
    const std::string clothes(world->Person->GetSkeletonAnimation()->Slots().Attachment("clothes"));
    Holder().SetRendererEnabled(EStuffId::Clothes, false);  // on the main character: untouched
    EXPECT_EQ(std::string(world->Person->GetSkeletonAnimation()->Slots().Attachment("clothes")), clothes);
    Holder().SetRendererEnabled(EStuffId::Car, false);
    EXPECT_FALSE(SceneObjectOf(WorldStuffDesc(0, EStuffId::Car, 1, 0))._renderer->Enabled());
    Holder().SetRendererEnabled(EStuffId::Car, true);
    EXPECT_TRUE(SceneObjectOf(WorldStuffDesc(0, EStuffId::Car, 1, 0))._renderer->Enabled());

    Holder().SetRendererEnabled(EWorldSceneOtherId::Back, false);
    EXPECT_FALSE(ObjectOf("area0_back")._renderer->Enabled());
    EXPECT_FALSE(ObjectOf("area1_back")._renderer->Enabled());
    // The two boxes of area 0 must keep their renderers, since the toggle is by kind and only
    // backs were named.
    for (int nth = 0; nth < 2; ++nth) EXPECT_TRUE(ObjectOf("area0_box", nth)._renderer->Enabled());
    Holder().SetRendererEnabled(EWorldSceneOtherId::Back, true);
    EXPECT_TRUE(ObjectOf("area1_back")._renderer->Enabled());

    // For side characters the toggle is observed through the sorting layer: off moves them to
    // "Default", and on has to bring back the layer remembered here.
    const int layer = Assistant(0)._renderer->SortingLayerId();
    Holder().SetSlavesRenderersEnabled(false);
    for (int area : {0, 1}) EXPECT_EQ(Assistant(area)._renderer->SortingLayerId(), platform::scene::Renderer::SortingLayerNameToId("Default"));
    Holder().SetSlavesRenderersEnabled(true);
    EXPECT_EQ(Assistant(0)._renderer->SortingLayerId(), layer);
}

// Area 0's boxes changed to one of each relation (all against tripod tier 1) and one that
// follows the camera.
class WorldBoxes : public ::testing::Test, public testing::WorldFixture {
protected:
    WorldBoxes()
        : WorldFixture([](WorldAssets& assets) {
              auto& others = assets._assetsByArea[0]._sceneOthers;
              // Copied before the resize below, which destroys the element it comes from. The copy
              // then serves as the template for all five boxes.
              const WorldSceneOtherAsset box = others[1];
              // Keeps only the first entry, so the boxes added below are the only ones in the
              // area.
              others.resize(1);
              int index = 0;
              for (const auto relation : {ESceneOtherRelation::Greater, ESceneOtherRelation::Equal, ESceneOtherRelation::LessOrEqual,
                                          ESceneOtherRelation::Less}) {
                  WorldSceneOtherAsset b = box;
                  b.Index = index++;
                  b.PredStuffId = EStuffId::Tripod;
                  b.PredRelation = relation;
                  b.PredStuffTier = 1;
                  others.push_back(b);
              }
              // Its index follows the four tripod boxes, giving 4. The condition asks for a camera
              // tier above 0, which tiers 1, 2 and 4 would meet.
              WorldSceneOtherAsset cam = box;
              cam.Index = index;
              cam.PredStuffId = EStuffId::Cam;
              cam.PredRelation = ESceneOtherRelation::Greater;
              cam.PredStuffTier = 0;
              others.push_back(cam);
          }) {}
    // The order is that in which the constructor added the boxes. Objects still showing count as
    // shown, so the result can be read right after a Show, without a step.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (int nth = 0; nth < 5; ++nth) out.push_back(ObjectOf("area0_box", nth).IsShownOrShowing());
        return out;
    }
};

// The shown tripod tier is the left side of each comparison and 1 the right. At tier 1, for
// example, 1 > 1 and 1 < 1 fail while Equal and LessOrEqual hold, giving false, true, true, false.
TEST_F(WorldBoxes, EachRelationAgainstTheTripodTier) {
    Holder().StartLoadingArea(0);
    LoadPended();
    struct Case {
        int tier;
        std::vector<bool> shown;  // Greater 1, Equal 1, LessOrEqual 1, Less 1, Cam
    };
    const std::vector<Case> cases = {
        {0, {false, false, true, true, false}},
        {1, {false, true, true, false, false}},
        {2, {true, false, false, false, false}},
        {4, {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        Holder().TryHide(EStuffId::Cam, true);
        Holder().Show(WorldStuffDesc(0, EStuffId::Cam, c.tier, 0), true);  // the camera changes no box
        // The old tier is hidden before the new one is shown, as in a real switch.
        Holder().TryHide(EStuffId::Tripod, true);
        Holder().Show(WorldStuffDesc(0, EStuffId::Tripod, c.tier, 0), true);
        // Read before any time passes: the boxes must react within the Show call itself.
        EXPECT_EQ(Shown(), c.shown);
        // Lets the clips end, so the next case does not start in the same frame as this one.
        host.StepFor(0.6);
    }
}

}  // namespace
}  // namespace tapcast::world
