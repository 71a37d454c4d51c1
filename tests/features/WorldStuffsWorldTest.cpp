// The stuff switch over the world: the variant votes, a world that cannot show an item, and
// the next area's preload and release around a relocation.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "game/shell/models/ModelGame.h"
#include "tests/features/AreaWorld.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::features::test {
namespace {

using shell::EStuffId;
using shell::WorldStuffDesc;
using Relation = world::EStuffConditionRelation;

// Frames until the running sequence ended; false when it did not within a minute.
bool UntilEnded(AreaWorld& world) {
    for (int frame = 0; frame < 60 * 60; ++frame)
        if (world.Frame().switchEnded > 0) return true;
    return false;
}

struct Vote {
    int variant;
    EStuffId predicate;
    Relation relation;
    int tier;
};

// The camera's tier-0 visual chosen by votes on the tiers of a new game (every item but the
// three locked ones at level 1: tier 0).
TEST(WorldStuffsVotes, TheLowestVariantAllOfWhoseVotesHold) {
    struct Case {
        const char* what;
        std::vector<Vote> votes;
        int variant;
        int warnings;
    };
    const std::vector<Case> cases = {
        {"three votes of which two hold",
         {{2, EStuffId::House, Relation::Equal, 0}, {2, EStuffId::Road, Relation::LessOrEqual, 0}, {2, EStuffId::Car, Relation::Greater, 0}},
         0, 0},
        {"variants 1 and 2 both hold",
         {{2, EStuffId::House, Relation::Equal, 0}, {1, EStuffId::Yard, Relation::Less, 1}, {1, EStuffId::Car, Relation::Equal, 0}},
         1, 0},
        {"none holds", {{1, EStuffId::House, Relation::Greater, 0}, {2, EStuffId::Statue, Relation::Greater, 3}}, 0, 0},
        {"a vote on the locked microphone's tier", {{3, EStuffId::Mic, Relation::Equal, 0}}, 3, 0},
        {"a vote out of range is ignored", {{12, EStuffId::House, Relation::Equal, 0}, {2, EStuffId::House, Relation::Equal, 0}}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell::testing::LogCapture log;
        AreaWorld world;
        world.EditWorld([&](world::WorldAssets& assets) {
            world::WorldAreaAsset& area = assets._assetsByArea[0];
            area._conditions.clear();
            for (const Vote& v : c.votes)
                area._conditions.push_back({EStuffId::Cam, 0, v.variant, v.predicate, v.relation, v.tier});
            world::WorldSceneStuffAsset cam = *area.FindSceneStuff(WorldStuffDesc(0, EStuffId::Cam, 0, 0));
            for (int variant = 1; variant <= 3; ++variant) {
                cam.Variant = variant;
                area._sceneStuffs.push_back(cam);
            }
        });
        world.Start();
        ASSERT_TRUE(UntilEnded(world));
        ASSERT_TRUE(world.Shown(EStuffId::Cam).has_value());
        EXPECT_EQ(world.Shown(EStuffId::Cam)->Variant, c.variant);
        int warnings = 0;
        for (const std::string& line : log.Take())
            if (line == "Warning|DM_LOG:: Stuffs|WorldStuffsSwitchSystem: Cam: a vote for variant 12 is ignored") ++warnings;
        EXPECT_GE(warnings, c.warnings);
        if (c.warnings == 0) {
            EXPECT_EQ(warnings, 0);
        }
    }
}

// The shipped vote: the car's tier-1 visual is variant 1 once the house stands above tier 0.
TEST(WorldStuffsVotes, ShippedCarVariantFollowsTheHouse) {
    AreaWorld world;
    world.Start();
    ASSERT_TRUE(UntilEnded(world));
    const auto raise = [&](EStuffId id, int lvl) {
        world.Frame([&](plix::PlixSignalsContext& s) {
            StuffPurchaseFreeCmd& cmd = s.Get<StuffPurchaseFreeCmd>().Add();
            cmd.Id = id;
            cmd.TargetLvl = lvl;
        });
    };
    raise(EStuffId::Car, 5);  // tier 1 with the house at tier 0
    ASSERT_TRUE(UntilEnded(world));
    EXPECT_EQ(world.Shown(EStuffId::Car), WorldStuffDesc(0, EStuffId::Car, 1, 0));
    raise(EStuffId::House, 5);
    ASSERT_TRUE(UntilEnded(world));
    EXPECT_EQ(world.Shown(EStuffId::House), WorldStuffDesc(0, EStuffId::House, 1, 0));
    EXPECT_EQ(world.Shown(EStuffId::Car), WorldStuffDesc(0, EStuffId::Car, 1, 1));
}

// A template that fails every load: the house's step logs one error for it, the others show,
// and the start-up switch after the switch in the order still ends.
TEST(WorldStuffsErrors, AnItemTheWorldCannotShowIsSkippedWithOneError) {
    shell::testing::LogCapture log;
    AreaWorld world;
    world.PrepareWorld([](world::testing::ShippedWorld& w) { w.loader.InjectFailure("world/templates/area0/house.json", "corrupt file"); });
    world.Start();
    int startupEnded = 0;
    std::vector<EStuffId> steps;
    for (int frame = 0; frame < 60 * 10 && startupEnded == 0; ++frame) {
        const AreaFrame f = world.Frame();
        startupEnded += f.startupSwitchEnded;
        steps.insert(steps.end(), f.switchStep.begin(), f.switchStep.end());
    }
    EXPECT_EQ(startupEnded, 1);
    EXPECT_NE(std::find(steps.begin(), steps.end(), EStuffId::House), steps.end());  // its step event is still added
    std::vector<std::string> errors;
    for (const std::string& line : log.Take())
        if (line.starts_with("Error|") && line.find("WorldStuffsSwitchSystem") != std::string::npos) errors.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{"Error|DM_LOG:: Stuffs|WorldStuffsSwitchSystem: House: (area: 0, id: House, tier: 0, "
                                               "variant: 0) not loaded after force loading"});
    EXPECT_FALSE(world.Shown(EStuffId::House).has_value());
    for (EStuffId id : {EStuffId::Car, EStuffId::Yard, EStuffId::Statue, EStuffId::Cam, EStuffId::Tripod})
        EXPECT_TRUE(world.Shown(id).has_value()) << plix::EnumToString(id);
}

// A damaged save with the road at level 0: the init logs the road's error and goes on; the
// road shows once it is unlocked.
TEST(WorldStuffsErrors, ARoadAtLevelZeroAtInitIsSkipped) {
    shell::testing::LogCapture log;
    AreaWorld world;
    // The save's items exist once the services are made, before the systems initialise.
    world.PrepareWorld([&](world::testing::ShippedWorld&) {
        std::vector<int> lvls;
        for (const shell::ModelStuff& s : world.Game().Stuffs) lvls.push_back(s.Lvl);
        lvls.at(static_cast<std::size_t>(EStuffId::Road)) = 0;
        world.SetLevels(lvls);
    });
    world.Start();
    std::vector<std::string> errors;
    for (const std::string& line : log.Take())
        if (line.starts_with("Error|")) errors.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{"Error|DM_LOG:: Stuffs|WorldStuffsSwitchSystem: Road: no best desc for Road"});
    EXPECT_TRUE(world.Shown(EStuffId::Clothes).has_value());
    ASSERT_TRUE(UntilEnded(world));
    EXPECT_FALSE(world.Shown(EStuffId::Road).has_value());
    world.Frame([](plix::PlixSignalsContext& s) {
        StuffPurchaseFreeCmd& cmd = s.Get<StuffPurchaseFreeCmd>().Add();
        cmd.Id = EStuffId::Road;
        cmd.TargetLvl = 5;
    });
    ASSERT_TRUE(UntilEnded(world));
    EXPECT_EQ(world.Shown(EStuffId::Road), WorldStuffDesc(0, EStuffId::Road, 1, 0));
}

// ---- the next area's preload ----

void SetProgress(AreaWorld& world, float progress) {
    world.Game().Money = progress * world.AreaSvc().TotalMoneyInArea() - world.AreaSvc().CurrSpentMoney();
    world.AreaSvc().UpdateProgress();
}

template <class Instances>
std::size_t OfArea(const Instances& list, int area) {
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [&](const auto& i) { return i->Area == area; }));
}

TEST(WorldStuffsPreload, StartsAtNinetyPercentAndTheRelocationSwitchesIntoIt) {
    AreaWorld world;
    world.Start();
    ASSERT_TRUE(UntilEnded(world));
    world::WorldStuffsHolder& holder = world.World().Holder();
    const auto& scene = holder.SceneStuffs().Instances();
    world.SetAllLevels(5);
    SetProgress(world, 0.89f);
    world.Frame();
    EXPECT_FALSE(world.Addr().IsNextAreaPreloadingStarted());
    EXPECT_EQ(OfArea(scene.Loading(), 1) + OfArea(scene.Loaded(), 1), 0u);

    SetProgress(world, 0.9f);
    world.Frame();
    EXPECT_TRUE(world.Addr().IsNextAreaPreloadingStarted());
    EXPECT_EQ(OfArea(scene.Loading(), 1), world.World().Assets().EnumerateAllSceneStuffs(1).size());
    world.Play(0.1);
    EXPECT_TRUE(world.Addr().IsNextAreaPreloadingEnded());
    EXPECT_EQ(OfArea(scene.Loaded(), 1), world.World().Assets().EnumerateAllSceneStuffs(1).size());
    const std::size_t objects = world.World().AliveObjects();

    // Relocate: in the relocation's frame the old backdrop hides and the new one shows.
    world.Game().Money = world.AreaSvc().TotalMoneyInArea() - world.AreaSvc().CurrSpentMoney() + 1;
    world.AreaSvc().ForceUpdateAll();
    ASSERT_TRUE(world.AreaSvc().IsRelocAvailable());
    world.Relocate();
    world.Frame();
    const AreaFrame relocated = world.Frame();
    ASSERT_EQ(relocated.relocated, 1);
    EXPECT_EQ(world.World().ObjectOf("area0_back").State, world::EWorldSceneObjectState::Hiding);
    EXPECT_EQ(world.World().ObjectOf("area1_back").State, world::EWorldSceneObjectState::Showing);
    EXPECT_FALSE(world.Addr().IsNextAreaPreloadingStarted());
    EXPECT_FALSE(world.Addr().IsNextAreaPreloadingEnded());

    // The free raises switch every item into the new area, each from a preloaded object.
    ASSERT_TRUE(UntilEnded(world));
    for (int id = 0; id <= static_cast<int>(EStuffId::Watch); ++id) {
        const auto shown = world.Shown(static_cast<EStuffId>(id));
        if (shown) {
            EXPECT_EQ(shown->Area, 1) << plix::EnumToString(static_cast<EStuffId>(id));
        }
    }
    EXPECT_LE(world.World().AliveObjects(), objects);
    // The next release attempt, at most 10 s on, takes area 0 away with its templates.
    world.Play(10.1);
    EXPECT_EQ(OfArea(scene.Loaded(), 0) + OfArea(scene.Releasing(), 0), 0u);
    EXPECT_EQ(OfArea(holder.SceneOthers().Instances().Releasing(), 0), 0u);
    EXPECT_EQ(world.World().AliveObjects(), world.World().RecordsOf(1));
}

TEST(WorldStuffsPreload, TheLastAreaPreloadsNothing) {
    AreaWorld world;
    world.Game().Area = 2;
    world.PrepareWorld([&](world::testing::ShippedWorld&) { world.SetAllLevels(20); });
    world.Start();
    ASSERT_TRUE(UntilEnded(world));
    SetProgress(world, 1);
    world.Play(1);
    EXPECT_FALSE(world.Addr().IsNextAreaPreloadingStarted());
}

}  // namespace
}  // namespace tapcast::features::test
