/*
 * Checks the level records and the rules for holding back paid levels, mostly by calling the
 * service directly, so no money or purchase command is involved. Start creates or repairs the
 * saved records; the queries then read levels, tiers and neighbours from them. Adding levels
 * either raises an item at once or puts part of them into its delay record, whose timer is counted
 * down by one call and whose levels are handed out by another once it reaches 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "features/stuffs/Services/StuffsHelper.h"
#include "tests/features/StuffsWorld.h"

namespace tapcast::features {
namespace {

using shell::EStuffId;

// 17 levels in id order.
std::vector<int> Levels(int all) { return std::vector<int>(17, all); }

class StuffsServiceTest : public ::testing::Test {
protected:
    // Delay records are indexed by item id, and Cam is 5. The reference leads into the saved
    // model, so tests can also set up a record through it; resizing the vector would invalidate
    // it.
    shell::ModelStuffDelayedUpgrade& CamDelay() { return world.Game().StuffDelayedUpgrades[5]; }

    test::StuffsWorld world;
};

TEST_F(StuffsServiceTest, NewGameHasSeventeenRecordsWithThreeLocked) {
    world.Start();
    ASSERT_EQ(world.Game().Stuffs.size(), 17u);
    ASSERT_EQ(world.Game().StuffDelayedUpgrades.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        const auto id = static_cast<EStuffId>(i);
        const bool locked = id == EStuffId::Mic || id == EStuffId::Light || id == EStuffId::Watch;
        EXPECT_EQ(world.Game().Stuffs[static_cast<std::size_t>(i)].Id, id);
        EXPECT_EQ(world.Stuffs().GetStuffLvl(id), locked ? 0 : 1) << i;
        EXPECT_EQ(world.Game().StuffDelayedUpgrades[static_cast<std::size_t>(i)],
                  (shell::ModelStuffDelayedUpgrade{id, 0, 0, 0, 0}));
    }
    EXPECT_TRUE(world.Stuffs().IsAnyLockedByDefaultStuffLeft());
    // The order is part of the result and is not id order: Watch is 11, yet it comes before Mic at
    // 7 and Light at 8.
    EXPECT_EQ(world.Stuffs().GetLockedByDefaultStuffsNow(), (std::vector{EStuffId::Watch, EStuffId::Mic, EStuffId::Light}));
}

TEST_F(StuffsServiceTest, SavedLevelsAreKeptWithinTheGameAndShortRecordsRepaired) {
    world.Game().Stuffs = StuffsHelper::CreateStuffsModel();
    world.Game().Stuffs[0].Lvl = 95;   // a config with more areas once
    world.Game().Stuffs[1].Lvl = -4;   // corrupted
    world.Game().Stuffs.resize(5);     // the rest lost
    world.Start();
    ASSERT_EQ(world.Game().Stuffs.size(), 17u);
    // Levels are clamped to 0 and MaxLvl, so Car ends at 0 and not at its starting level 1. The
    // records that were cut off come back with starting levels: Mic 0, Skill4 1.
    EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::House), 29);
    EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::Car), 0);
    EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::Mic), 0);
    EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::Skill4), 1);
    EXPECT_EQ(world.Game().Stuffs[16].Id, EStuffId::Skill4);
}

TEST_F(StuffsServiceTest, LowestSortedNeighboursAndEveryLevelQueries) {
    world.Start();
    world.SetLevels({7, 3, 3, 9, 12, 11, 10, 0, 5, 4, 4, 0, 6, 6, 6, 6, 6});
    // Mic and Watch at 0 are passed over here because they are locked. The sorted list still holds
    // them, and the check for level 1 below fails because it counts them.
    EXPECT_EQ(world.Stuffs().GetStuffWithLowestLvl(), std::make_pair(EStuffId::Car, 3));  // ties: lower id
    const auto sorted = world.Stuffs().GetSortedStuffsByLowestLvl();
    ASSERT_EQ(sorted.size(), 17u);
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(world.Stuffs().GetStuffLvl(sorted[i - 1]), world.Stuffs().GetStuffLvl(sorted[i]));
    // Cam at 11 is in global tier 2 (from 10): Mic (0) and Light (5) lag behind; Tripod at 10 does not.
    EXPECT_EQ(world.Stuffs().GetNeighborsLocks(EStuffId::Cam), (std::vector{EStuffId::Mic, EStuffId::Light}));
    EXPECT_EQ(world.Stuffs().GetNeighborsLocks(EStuffId::House), (std::vector{EStuffId::Car, EStuffId::Road}));  // tier 1 from 5
    EXPECT_TRUE(world.Stuffs().GetNeighborsLocks(EStuffId::Car).empty());
    EXPECT_FALSE(world.Stuffs().IsAllStuffsLvlsEqualOrMoreThan(1));
    // GetStuffTier starts anew in each area, where 11 is the second level; GetStuffTierGlobal
    // counts from level 0, 11 / 5 = 2.
    EXPECT_EQ(world.Stuffs().GetStuffTier(EStuffId::Cam), 0);
    EXPECT_EQ(world.Stuffs().GetStuffTierGlobal(EStuffId::Cam), 2);
    EXPECT_EQ(world.Stuffs().GetStuffArea(EStuffId::Statue), 1);
    EXPECT_EQ(world.Stuffs().GetStuffNextTierLvl(EStuffId::Statue), 15);

    // With every item locked there is no lowest one to return. The inner catch checks the text and
    // throws again so that EXPECT_THROW can check the type.
    world.SetLevels(Levels(0));
    EXPECT_THROW(
        {
            try {
                world.Stuffs().GetStuffWithLowestLvl();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Somehow there is no stuff with lowest lvl..");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(StuffsServiceTest, AddingLevelsPostponesOnlyATierCrossingPaidPurchase) {
    world.PostponeTierUpgrades(EStuffId::Cam);
    world.Start();
    struct Case {
        const char* name;
        int from, delta;
        bool applyDelayed;
        int lvl, pending, timer;
    };
    // A crossing stops one below the boundary and holds the rest: 1 + 6 = 7 passes 5, so the level
    // is 4 and 3 are held. MaxLvl acts as a boundary too: the step from 28 to 29 is held although
    // no tier starts there.
    const Case cases[] = {
        {"short of the boundary", 1, 3, false, 4, 0, 0},
        {"exactly to the boundary", 1, 4, false, 4, 1, 60},
        {"two past the boundary", 1, 6, false, 4, 3, 60},
        {"given, not bought", 1, 6, true, 7, 0, 0},
        {"the saved area, not the level's, sets the wait", 11, 4, false, 14, 1, 60},
        {"at MaxLvl nothing is held and nothing lost", 29, 1, false, 29, 0, 0},
        {"a paid step into MaxLvl", 28, 1, false, 28, 1, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Game().Stuffs[5].Lvl = c.from;
        // Levels still held from the case before would change how the next ones are added, so each
        // case starts with an empty record.
        CamDelay() = {EStuffId::Cam, 0, 0, 0, 0};
        world.Stuffs().AddStuffLvls(EStuffId::Cam, c.delta, c.applyDelayed);
        EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::Cam), c.lvl);
        EXPECT_EQ(CamDelay().PendingLevels, c.pending);
        EXPECT_EQ(CamDelay().UpgradeTimer, c.timer);
        EXPECT_EQ(CamDelay().UpgradeDuration, c.timer);
    }
}

TEST_F(StuffsServiceTest, PostponementDurationFollowsTheArea) {
    world.PostponeTierUpgrades(EStuffId::Cam);
    world.Game().Area = 1;
    world.Start();
    world.Game().Stuffs[5].Lvl = 11;
    world.Stuffs().AddStuffLvls(EStuffId::Cam, 4, false);
    // The step from 11 to 15 waits 60 s while the saved area is 0 and 120 s once it is 1.
    EXPECT_EQ(CamDelay().UpgradeTimer, 120);
}

TEST_F(StuffsServiceTest, PostponementNeedsTheFeatureTheItemsSettingsAndAds) {
    world.PostponeTierUpgrades(EStuffId::Cam);
    world.Start();
    world.Game().Stuffs[6].Lvl = 1;  // Tripod has no settings
    world.Stuffs().AddStuffLvls(EStuffId::Tripod, 4, false);
    EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::Tripod), 5);

    world.Game().IsNoAdsFullPurchased = true;
    world.Stuffs().AddStuffLvls(EStuffId::Cam, 4, false);
    EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::Cam), 5);
    // Put back so that the feature switch alone accounts for the next result, 5 + 5 = 10 with
    // nothing held. The switch is changed after Start and still takes effect.
    world.Game().IsNoAdsFullPurchased = false;

    world.Configs().Stuffs->IsDelayedUpgradesFeatureEnabled = false;
    world.Stuffs().AddStuffLvls(EStuffId::Cam, 5, false);
    EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::Cam), 10);
    EXPECT_EQ(CamDelay().PendingLevels, 0);
}

TEST_F(StuffsServiceTest, HeldLevelsCountDownShortenAndFallDue) {
    world.PostponeTierUpgrades(EStuffId::Cam);
    world.Start();
    world.Stuffs().AddStuffLvls(EStuffId::Cam, 4, false);  // 1 -> 4, one held, 60 s
    // Level 5 is held already, so both new levels join it, 1 + 2 = 3, although they cross no
    // further boundary.
    world.Stuffs().AddStuffLvls(EStuffId::Cam, 2, false);  // bought on top while it runs
    EXPECT_EQ(CamDelay(), (shell::ModelStuffDelayedUpgrade{EStuffId::Cam, 60, 60, 3, 0}));

    std::map<EStuffId, StuffDelayedUpgradeData> data;
    world.Stuffs().GetPendingStuffUpgrades(data);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data.at(EStuffId::Cam), (StuffDelayedUpgradeData{std::chrono::seconds(60), std::chrono::seconds(60), 3, 0}));

    world.Stuffs().DecreaseDelayedUpgradeTimer(EStuffId::Cam);
    // 60 - 10 for the shortening - 45 leaves 5. The later 9 stops at 0 instead of going negative,
    // and until then no held level is handed out.
    world.Stuffs().UpdatePendingStuffUpgrades(45);
    EXPECT_EQ(CamDelay().UpgradeTimer, 5);
    EXPECT_EQ(CamDelay().RVsCount, 1);
    StuffsService::ConsumedStuffUpgrades consumed;
    EXPECT_FALSE(world.Stuffs().TryConsumePendingStuffUpgrades(consumed));
    EXPECT_TRUE(consumed.empty());

    world.Stuffs().UpdatePendingStuffUpgrades(9);
    EXPECT_EQ(CamDelay().UpgradeTimer, 0);
    ASSERT_TRUE(world.Stuffs().TryConsumePendingStuffUpgrades(consumed));
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_EQ(consumed[0].first, EStuffId::Cam);
    // The caller gets the values as they stood when the wait ended. The saved record is cleared in
    // the same call, so the levels cannot be handed out twice.
    EXPECT_EQ(consumed[0].second, (StuffDelayedUpgradeData{std::chrono::seconds(60), std::chrono::seconds(0), 3, 1}));
    EXPECT_EQ(CamDelay(), (shell::ModelStuffDelayedUpgrade{EStuffId::Cam, 0, 0, 0, 0}));
}

TEST_F(StuffsServiceTest, AGiftOrTheNoAdsProductMakesHeldLevelsDue) {
    world.PostponeTierUpgrades(EStuffId::Cam);
    world.Start();
    world.Stuffs().AddStuffLvls(EStuffId::Cam, 4, false);
    world.Stuffs().AddStuffLvls(EStuffId::Cam, 2, true);  // a reward on top
    // The gift goes straight onto level 4. The level held earlier is not merged into it: it stays
    // in PendingLevels, and its timer drops to 0 so that it can be consumed next.
    EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::Cam), 6);
    EXPECT_EQ(CamDelay().UpgradeTimer, 0);
    EXPECT_EQ(CamDelay().PendingLevels, 1);

    CamDelay().UpgradeTimer = 30;
    world.Stuffs().UpdateStuffLvlTimers(EStuffId::Cam);
    EXPECT_EQ(CamDelay().UpgradeTimer, 0);
}

}  // namespace
}  // namespace tapcast::features
