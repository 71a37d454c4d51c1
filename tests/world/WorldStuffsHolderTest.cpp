/*
 * Drives the world's stuffs holder through loading, releasing and showing areas, over the
 * repository's own data. A test starts a load or a release and then polls it, stepping a frame
 * between polls, until nothing is pending; the results are read from the holder's parts, the
 * objects under its root and the captured log. The loading tests start from an empty holder, while
 * the show tests begin with area 0 loaded and the log emptied.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "tests/shell/HelpersLogCapture.h"
#include "tests/world/WorldTestSupport.h"

namespace tapcast::world {
namespace {

using shell::EStuffId;
using shell::WorldStuffDesc;

// The world is a base class and the log a member, so the world is built before the capture starts
// and what it logs while being built is not in the log.
class WorldLoading : public ::testing::Test, public testing::WorldFixture {
protected:
    shell::testing::LogCapture log;
};

TEST_F(WorldLoading, CurrentAreaLoadsEveryRecordAfterTheLoaderLatency) {
    for (const int latency : {0, 3}) {
        SCOPED_TRACE(latency);
        // Each latency gets its own world, so no area loaded in the earlier pass can shorten the
        // wait. The latency has to be set before the load starts.
        WorldFixture fresh;
        fresh.loader.SetLatencyFrames(latency);
        fresh.Holder().StartLoadingArea(1);
        EXPECT_FALSE(fresh.Holder().TryLoadPended());
        // Even without latency the load is not finished in the frame that starts it: 0 gives 1
        // frame and 3 gives 4.
        EXPECT_EQ(fresh.LoadPended(), latency + 1);
        const auto& root = fresh.Holder().Owner();
        ASSERT_EQ(root.ChildCount(), fresh.RecordsOf(1));
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            EXPECT_FALSE(root.Child(i).ActiveSelf());
            ASSERT_NE(root.Child(i).GetComponent<WorldSceneObject>(), nullptr);
            EXPECT_TRUE(root.Child(i).GetComponent<WorldSceneObject>()->IsHidden());
        }
        // Asking again for a loaded area starts nothing new.
        fresh.Holder().StartLoadingArea(1);
        EXPECT_TRUE(fresh.Holder().TryLoadPended());
        EXPECT_EQ(root.ChildCount(), fresh.RecordsOf(1));
    }
}

TEST_F(WorldLoading, FailedTemplateIsRetriedAndLaterPartsWaitForIt) {
    // The last argument limits the failure to one load, so the retry succeeds.
    loader.InjectFailure("world/templates/area0/back.json", "disk error", 1);
    Holder().StartLoadingArea(0);
    host.Step();
    EXPECT_FALSE(Holder().TryLoadPended());
    EXPECT_EQ(log.Take(), std::vector<std::string>{"Warning|DM_LOG:: Stuffs|(0, Back, 0) op handle is failed, try reload. disk error"});
    // The side characters are not polled while the backs and boxes still load.
    EXPECT_EQ(Holder().SlavesStuffs().Instances().Loading().size(), 1u);
    EXPECT_EQ(Holder().SceneOthers().Instances().Loaded().size(), 2u);
    // The retry, and the side characters that waited behind it, are done one frame later and
    // without another warning.
    EXPECT_EQ(LoadPended(), 1);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(AliveObjects(), RecordsOf(0));
    EXPECT_NE(Holder().Owner().FindChild("area0_back"), nullptr);
}

// A backdrop whose template never loads: the start-up wait ends after ten failed loads with
// one error, and a later show of the backdrop loads it anew and raises.
TEST_F(WorldLoading, BackdropThatNeverLoadsDoesNotHoldTheStart) {
    // Without a count the failure repeats at each load, which is what leads to giving up.
    loader.InjectFailure("world/templates/area2/back.json", "corrupt file");
    Holder().StartLoadingArea(2);
    // One failed load per frame, so the tenth failure ends the wait after 10 frames.
    EXPECT_EQ(LoadPended(), 10);
    std::vector<std::string> errors;
    // Failed loads also write warnings, and these are filtered out to leave the final error.
    for (const std::string& line : log.Take())
        if (line.starts_with("Error|")) errors.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{"Error|DM_LOG:: Stuffs|(2, Back, 0) failed to load 10 times in a row, given up"});
    // The rest of the area is there; the backdrop is the one record without an object.
    EXPECT_EQ(AliveObjects(), RecordsOf(2) - 1);
    try {
        Holder().ShowAreaBack(2);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "area back 2 not loaded after force loading");
    }
}

TEST_F(WorldLoading, ReleasedAreaLeavesOnceHiddenAndComesBackWithItsObjects) {
    Holder().StartLoadingArea(0);
    LoadPended();
    Holder().Show(WorldStuffDesc(0, EStuffId::House, 0, 0), false);
    Holder().StartLoadingArea(1);
    LoadPended();
    Holder().StartReleasingExcept(1);
    // The shown house keeps area 0 releasing, and the later parts wait for the scene stuffs.
    EXPECT_FALSE(Holder().TryReleasePended());
    EXPECT_EQ(Holder().SceneStuffs().Instances().Releasing().size(), 1u);
    // Area 0 still has the shown house, counted as the 1, together with its backs, boxes and side
    // characters, whose release waits behind the house. Its hidden scene stuffs have already gone.
    EXPECT_EQ(AliveObjects(), RecordsOf(1) + 1 + Assets().EnumerateOthers(0).size() + Assets().EnumerateSlaves(0).size());
    // Kept to prove below that the returning area takes back this very object, still shown,
    // instead of making a new one.
    WorldSceneObject* house = Holder().SceneStuffs().Instances().Releasing().front()->GetObj();

    Holder().StartLoadingArea(0);  // the player came back before it left
    LoadPended();
    const auto& loaded = Holder().SceneStuffs().Instances().Loaded();
    const auto back = std::find_if(loaded.begin(), loaded.end(), [](const auto& i) { return i->Desc == WorldStuffDesc(0, EStuffId::House, 0, 0); });
    ASSERT_NE(back, loaded.end());
    EXPECT_EQ((*back)->GetObj(), house);
    EXPECT_EQ(house->State, EWorldSceneObjectState::Shown);

    // Hidden without animation, the house counts as hidden at once, so the release can finish in a
    // single poll with no frame in between.
    Holder().TryHide(EStuffId::House, false);
    Holder().StartReleasingExcept(1);
    EXPECT_TRUE(Holder().TryReleasePended());
    EXPECT_EQ(AliveObjects(), RecordsOf(1));
    EXPECT_EQ(loader.PendingCount(), 0u);
}

TEST_F(WorldLoading, SecondInitStartsEmptyPartsWithoutLeavingOldObjects) {
    Holder().StartLoadingArea(0);
    LoadPended();
    // One object is shown on purpose, as a shown object would hold up an ordinary release but must
    // not survive a new Init.
    Holder().ShowAreaBack(0);
    world->Init(context);
    // Holds without a frame step because objects marked for destruction are not counted.
    EXPECT_EQ(AliveObjects(), 0u);
    Holder().StartLoadingArea(0);
    LoadPended();
    EXPECT_EQ(AliveObjects(), RecordsOf(0));
}

class WorldShows : public WorldLoading {
protected:
    void SetUp() override {
        Holder().StartLoadingArea(0);
        LoadPended();
        // Drops what loading wrote, so a test that compares the whole log sees just its own lines.
        log.Take();
    }
};

TEST_F(WorldShows, SceneStuffShowsAndHidesWithoutAnimation) {
    const WorldStuffDesc desc(0, EStuffId::Car, 1, 1);
    Holder().Show(desc, false);
    EXPECT_EQ(Holder().TryGetShown(EStuffId::Car), desc);
    // The search result is dereferenced at once, which relies on the setup having loaded this
    // desc.
    const auto& instance = *std::find_if(Holder().SceneStuffs().Instances().Loaded().begin(),
                                         Holder().SceneStuffs().Instances().Loaded().end(),
                                         [&](const auto& i) { return i->Desc == desc; });
    WorldSceneObject& car = *instance->GetObj();
    EXPECT_TRUE(car.Owner().ActiveSelf());
    EXPECT_EQ(car.State, EWorldSceneObjectState::Shown);
    Holder().TryHide(EStuffId::Car, false);
    EXPECT_FALSE(Holder().TryGetShown(EStuffId::Car));
    EXPECT_FALSE(car.Owner().ActiveSelf());
    EXPECT_TRUE(car.IsHidden());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Verbose|DM_LOG:: Stuffs|show (area: 0, id: Car, tier: 1, variant: 1)",
                                                    "Verbose|DM_LOG:: Stuffs|hide (area: 0, id: Car, tier: 1, variant: 1)"}));
}

TEST_F(WorldShows, ShowingAnItemThatStillShowsAnotherDescChangesNothing) {
    Holder().Show(WorldStuffDesc(0, EStuffId::Cam, 1, 0), true);
    try {
        Holder().Show(WorldStuffDesc(0, EStuffId::Cam, 2, 0), true);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Attempt show (area: 0, id: Cam, tier: 2, variant: 0), but (area: 0, id: Cam, tier: 1, variant: 0) is still shown");
    }
    // The refused show left the first desc in place, so the error is raised before anything is
    // changed.
    EXPECT_EQ(Holder().TryGetShown(EStuffId::Cam), WorldStuffDesc(0, EStuffId::Cam, 1, 0));
    log.Take();
    Holder().TryHide(EStuffId::Mic, true);  // nothing shown: nothing written
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(WorldShows, WornAndCarriedItemsGoOnTheirCharacters) {
    Holder().Show(WorldStuffDesc(0, EStuffId::Hair, 2, 0), true);
    EXPECT_EQ(world->Person->GetSkeletonAnimation()->Slots().Attachment("hair"), "hair_a0_t2");
    Holder().TryHide(EStuffId::Hair, false);
    EXPECT_EQ(world->Person->GetSkeletonAnimation()->Slots().Attachment("hair"), "");

    Holder().Show(WorldStuffDesc(0, EStuffId::Light, 1, 0), true);
    // The object is looked up as a general scene object; the cast holds because this name belongs
    // to a side character.
    auto& slave = static_cast<WorldSlave&>(ObjectOf("area0_assistant"));
    // Showing a carried item also brings up the character that carries it, although the test never
    // showed the character itself.
    EXPECT_TRUE(slave.IsShownOrShowing());
    const auto light = [&] { return slave.SkAnim()->Slots().Attachment("light"); };
    EXPECT_EQ(light(), "light_a0_t1");
    Holder().TryHide(EStuffId::Light, true);
    EXPECT_EQ(light(), "light_a0_t1");  // off once 30 % of the switch animation has played
    host.StepFrames(10);
    EXPECT_EQ(light(), "");
    EXPECT_TRUE(slave.IsShownOrShowing());  // a side character of the current area stays
}

TEST_F(WorldShows, DescOfNoPartIsOnlyAWarning) {
    platform::ConsoleRecorder console;
    const WorldStuffDesc desc(0, EStuffId::Skill0, 0, 0);
    Holder().Show(desc, true);
    // The id is still recorded as shown although no part has an object for it, so the matching
    // hide finds it and warns a second time.
    EXPECT_EQ(Holder().TryGetShown(EStuffId::Skill0), desc);
    Holder().TryHide(EStuffId::Skill0, true);
    EXPECT_FALSE(Holder().TryGetShown(EStuffId::Skill0));
    std::vector<std::string> warnings;
    for (const auto& m : console.Messages())
        if (m.kind == platform::ConsoleKind::Warning) warnings.push_back(m.text);
    EXPECT_EQ(warnings, std::vector<std::string>(2, "(area: 0, id: Skill0, tier: 0, variant: 0) does not belong to any"));
}

TEST_F(WorldShows, AreaBackOfAnUnloadedAreaLoadsAtOnce) {
    Holder().ShowAreaBack(0);
    EXPECT_TRUE(ObjectOf("area0_back").IsShownOrShowing());
    // Area 3 was never loaded by the setup, and no frame is stepped before the check, so the load
    // completes inside the call.
    Holder().ShowAreaBack(3);
    EXPECT_TRUE(ObjectOf("area3_back").IsShownOrShowing());
    // Gives both backs some frames of showing, so that the hide below meets an object already
    // under way.
    host.StepFor(0.1);
    Holder().HideOthersAllExcept(3);
    EXPECT_EQ(ObjectOf("area0_back").State, EWorldSceneObjectState::Hiding);
    EXPECT_TRUE(ObjectOf("area3_back").IsShownOrShowing());
    // Long enough for the hide of area 0's back to run out and for the show of area 3's back,
    // begun 0.1 s earlier, to reach its end.
    host.StepFor(0.55);
    EXPECT_TRUE(ObjectOf("area0_back").IsHidden());
    EXPECT_EQ(ObjectOf("area3_back").State, EWorldSceneObjectState::Shown);
}

}  // namespace
}  // namespace tapcast::world
