// The shipped world over every area: what loads, what each desc the switching builds shows
// on, and how an area leaves.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "tests/shell/HelpersLogCapture.h"
#include "tests/world/WorldTestSupport.h"
#include "world/assets/WorldAssetsCheck.h"

namespace tapcast::world {
namespace {

using shell::EStuffId;
using shell::WorldStuffDesc;

// Areas run from 0 to 8 and tiers from 0 to 4 in the loops below.
constexpr int kAreas = 9;
constexpr int kTiers = 5;

// Warnings and errors of the engine console and of the game log.
std::vector<std::string> Complaints(const platform::ConsoleRecorder& console, const std::vector<std::string>& log) {
    // Works by exclusion: whatever is not a plain console message, or a log line starting with
    // Verbose or Info, counts as a complaint. A line of an unknown level is therefore reported
    // too.
    std::vector<std::string> out;
    for (const auto& m : console.Messages())
        if (m.kind != platform::ConsoleKind::Log) out.push_back(m.text);
    for (const auto& line : log)
        if (!line.starts_with("Verbose|") && !line.starts_with("Info|")) out.push_back(line);
    return out;
}

TEST(WorldNineAreas, EveryAreaLoadsShowsAndHidesEveryItemAtEveryTier) {
    for (int area = 0; area < kAreas; ++area) {
        SCOPED_TRACE(area);
        // The two recorders are made before the world, so messages from its construction and
        // loading are caught as well.
        shell::testing::LogCapture log;
        platform::ConsoleRecorder console;
        testing::WorldFixture world;
        // Spreads latencies 0, 1 and 2 over the areas. Area 5, for example, gets 2 and must finish
        // loading on the third poll.
        const int latency = area % 3;
        world.loader.SetLatencyFrames(latency);
        world.Holder().StartLoadingArea(area);
        EXPECT_EQ(world.LoadPended(), latency + 1);
        EXPECT_EQ(world.AliveObjects(), world.RecordsOf(area));
        // The count after loading, compared again at the end to notice objects made later.
        const std::size_t objects = world.AliveObjects();

        world.Holder().ShowAreaBack(area);
        EXPECT_TRUE(world.ObjectOf("area" + std::to_string(area) + "_back").IsShownOrShowing());
        for (int tier = 0; tier < kTiers; ++tier) EXPECT_NO_THROW(world.Assets().GetIsFreePos(area, tier)) << tier;

        // Relies on the ids being contiguous from 0 with Watch as the last one; an id added after
        // it would not be covered.
        for (int id = 0; id <= static_cast<int>(EStuffId::Watch); ++id) {
            for (int tier = 0; tier < kTiers; ++tier) {
                const WorldStuffDesc desc(area, static_cast<EStuffId>(id), tier, 0);
                SCOPED_TRACE(desc.ToString());
                // Adds up three yes-or-no look-ups. Exactly one part may own a desc: 0 would mean
                // that nobody shows it, 2 that two parts do.
                const int parts = (world.Assets().FindSceneStuff(desc) != nullptr) +
                                  (world.Assets().FindPersonStuff(desc) != nullptr) +
                                  (world.Assets().FindSlaveStuff(desc).first != nullptr);
                EXPECT_EQ(parts, 1);
                for (const bool withAnim : {false, true}) {
                    EXPECT_NO_THROW(world.Holder().Show(desc, withAnim));
                    world.host.StepFor(0.2);
                    EXPECT_NO_THROW(world.Holder().TryHide(desc.Id, withAnim));
                    // Gives the hide time to end before the next desc is shown.
                    world.host.StepFor(0.6);
                }
            }
        }
        // Every object came from the preload: nothing was loaded at a show.
        EXPECT_EQ(world.AliveObjects(), objects);
        EXPECT_EQ(Complaints(console, log.Take()), std::vector<std::string>{});
    }
}

// The voted variants of the shipped conditions name records of every area.
TEST(WorldNineAreas, VotedVariantsHaveTheirRecords) {
    testing::WorldFixture world;
    for (int area = 0; area < kAreas; ++area)
        for (const WorldStuffCondition& c : world.Assets().GetArea(area)._conditions)
            EXPECT_NE(world.Assets().FindSceneStuff(WorldStuffDesc(area, c.DependedId, c.DependedTier, c.DependedPreferedVariant)), nullptr);
    // One variant needs two votes.
    EXPECT_EQ(world.Assets().EnumerateConditionsForDepended(WorldStuffDesc(4, EStuffId::Statue, 2, 0)).size(), 2u);
}

// Loads nothing in advance, so the test decides itself when each area arrives.
class WorldRelease : public ::testing::Test, public testing::WorldFixture {};

TEST_F(WorldRelease, HidingObjectsOfAReleasedAreaStayUntilTheirHideEnds) {
    Holder().StartLoadingArea(0);
    LoadPended();
    Holder().ShowAreaBack(0);
    Holder().Show(WorldStuffDesc(0, EStuffId::House, 2, 0), true);
    Holder().Show(WorldStuffDesc(0, EStuffId::Tripod, 1, 0), true);
    Holder().Show(WorldStuffDesc(0, EStuffId::Light, 1, 0), true);
    // Lets the show clips end, so the hides below start from objects at rest.
    host.StepFor(1);
    Holder().StartLoadingArea(1);
    LoadPended();
    Holder().StartReleasingExcept(1);
    // The hides come after the release has started, so the objects are already on their way out
    // when their clips begin.
    for (EStuffId id : {EStuffId::House, EStuffId::Tripod, EStuffId::Light}) Holder().TryHide(id, true);
    Holder().HideOthersAllExcept(1);
    EXPECT_EQ(ObjectOf("area0_back").State, EWorldSceneObjectState::Hiding);
    EXPECT_FALSE(Holder().TryReleasePended());
    // Area 1 accounts for its own records, so a higher count means that hiding objects of area 0
    // are still alive.
    EXPECT_GT(AliveObjects(), RecordsOf(1));
    host.StepFor(0.2);
    EXPECT_FALSE(Holder().TryReleasePended());  // the hide clips run 0.3 s, the side character's 0.4 s
    // Brings the total to 0.5 s, past the longest clip of 0.4 s, so nothing holds back the release
    // any more.
    host.StepFor(0.3);
    EXPECT_TRUE(Holder().TryReleasePended());
    EXPECT_EQ(AliveObjects(), RecordsOf(1));
    // Generic, so one check serves the instances of all three parts. It goes through every list,
    // since an entry left in any of them would keep area 0 in the books.
    const auto nothingOfArea0 = [](const auto& instances) {
        for (const auto* list : {&instances.Loading(), &instances.Loaded(), &instances.Releasing()})
            for (const auto& i : *list)
                if (i->Area == 0) return false;
        return true;
    };
    EXPECT_TRUE(nothingOfArea0(Holder().SceneStuffs().Instances()));
    EXPECT_TRUE(nothingOfArea0(Holder().SceneOthers().Instances()));
    EXPECT_TRUE(nothingOfArea0(Holder().SlavesStuffs().Instances()));
    // Releasing area 0 must not take away assets that the loaded objects of area 1 still hold.
    for (const auto& i : Holder().SceneStuffs().Instances().Loaded()) EXPECT_TRUE(i->AssetRef.IsValid());
    EXPECT_EQ(loader.PendingCount(), 0u);
}

}  // namespace
}  // namespace tapcast::world
