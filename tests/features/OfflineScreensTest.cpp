// What the two offline screens show: the head line in hours or minutes, the amount, the
// multipliers and the gold price in their texts, the button layout for each kind of player,
// the dynamic button's amount, and the boost's minutes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/texts/StrNumbExtension.h"
#include "platform/localization/Localization.h"
#include "tests/features/OfflineIncomeWorld.h"

namespace tapcast::features::test {
namespace {

using EButtonsState = UiOfflineIncomeScreen::EButtonsState;

// The tests call the screens directly and read their widgets; none of them steps a frame.
class OfflineScreensTest : public ::testing::Test {
protected:
    OfflineScreensTest() {
        tables.MakeCurrent();
        // HOUR stands in the text twice, so the expected lines also prove that each occurrence is
        // replaced.
        tables.SetEntry("en", "TextTable", "offline_income_head_hours", "Away HOUR h, HOUR!");
        tables.SetEntry("en", "TextTable", "offline_income_head_mins", "Away MIN min");
        tables.SetEntry("en", "TextTable", "offline_ad", "x{MULT:float}");
        tables.SetEntry("en", "TextTable", "offline_gold", "x{MULT:float} for {COST:int}");
        tables.SetEntry("en", "TextTable", "offline_boost", "Boost for {MINS} min");
        // Set before Start, so the services and every Init already find it. The tables are filled
        // before Start too, because the boost text is written during that call.
        world.Configs().Donates->UseNoAdsFull = true;
        world.Start();
    }

    // Declared before `world`, so the tables outlive the text components that refer to them.
    platform::Localization tables;
    OfflineWorld world;
};

TEST_F(OfflineScreensTest, TheHeadLineCountsWholeHoursElseWholeMinutes) {
    struct Case {
        float secs;
        const char* head;
    };
    // Fractions are cut, not rounded: 3599 s is 59.98 min and shows 59, and 7199 s is one second
    // short of two hours and shows 1. The switch to hours comes at exactly 3600 s.
    const std::vector<Case> cases = {
        {59, "Away 0 min"}, {3599, "Away 59 min"}, {3600, "Away 1 h, 1!"}, {7199, "Away 1 h, 1!"}, {10800, "Away 3 h, 3!"},
    };
    for (const Case& c : cases) {
        world.income->SetData(100, c.secs, 2, 3, false, 0, false, false, false);
        EXPECT_EQ(world.headText->Text(), c.head) << c.secs;
    }
}

TEST_F(OfflineScreensTest, TheLayoutAndAmountFollowThePlayersKind) {
    struct Case {
        const char* name;
        bool isGoldMult;
        bool isNoAdsAvailable;
        bool isNoAdsPurchased;
        bool isDynamic;
        EButtonsState layout;
        float shownAmount;
        bool banner;
    };
    // The cases fix the priority: owning no-ads wins over gold, and gold wins over the dynamic
    // flag. The owner sees 1500 x 2 = 3000, and the banner needs the offer to be available and not
    // yet bought.
    const std::vector<Case> cases = {
        {"plain", false, false, false, false, EButtonsState::Base, 1500, false},
        {"gold offered", true, true, false, true, EButtonsState::Gold, 1500, true},
        {"dynamic", false, true, false, true, EButtonsState::DynamicRv, 1500, true},
        // An owner of the no-ads-full product sees the ad multiplier already applied.
        {"no ads owned", true, true, true, true, EButtonsState::NoAds, 3000, false},
    };
    for (const Case& c : cases) {
        world.income->SetData(1500, 7200, 2, 3, c.isGoldMult, 25, c.isNoAdsAvailable, c.isNoAdsPurchased, c.isDynamic);
        EXPECT_EQ(world.layout->State(), static_cast<int>(c.layout)) << c.name;
        EXPECT_EQ(world.moneyText->Text(), "+" + shell::StrNumbExtension::StrNumb(c.shownAmount, 1, true)) << c.name;
        EXPECT_FLOAT_EQ(world.income->OfflineIncome(), c.shownAmount) << c.name;
        EXPECT_EQ(world.banner->ActiveSelf(), c.banner) << c.name;
    }
    // Read after the last case, so these come from the arguments 2, 3 and 25 of the final SetData.
    EXPECT_EQ(world.adMultText->LastText(), "x2");
    EXPECT_EQ(world.goldText->LastText(), "x3 for 25");
}

TEST_F(OfflineScreensTest, TheDynamicButtonFollowsItsMultiplierOnlyInTheDynamicLayoutUntilHidden) {
    // With the dynamic flag off SetReward has no effect: the multiplier stays 1 and the text
    // empty.
    world.income->SetData(1000, 7200, 2, 3, false, 0, false, false, false);
    world.income->SetReward(4);
    EXPECT_EQ(world.income->dynamicRvMult, 1);
    EXPECT_EQ(world.dynamicText->Text(), "");

    world.income->SetData(1000, 7200, 2, 3, true, 0, false, false, true);  // gold layout, dynamic flag on
    // The flag decides here, not the visible layout: 1000 x 4 = 4000 is written although gold is
    // shown.
    world.income->SetReward(4);
    EXPECT_EQ(world.income->dynamicRvMult, 4);
    EXPECT_EQ(world.dynamicText->Text(), "COLLECT\n" + shell::StrNumbExtension::StrNumb(4000.f, 1, true));
}

TEST_F(OfflineScreensTest, TheBoostScreenShowsTheGiftInWholeMinutesFromTheStart) {
    // Written once by its system at the start of the group: 1800 s.
    EXPECT_EQ(world.boostDesc->LastText(), "Boost for 30 min");
    // 90 s is 1.5 min and shows 2, so this text does not cut the fraction as the head line does.
    world.boost->SetDuration(90);
    EXPECT_EQ(world.boostDesc->LastText(), "Boost for 2 min");
}

}  // namespace
}  // namespace tapcast::features::test
