// The systems behind the stuffs screens over the game's own scene and shipped data: what the
// stuffs system rewrites on purchases, bulk switches and the ad offer's events, the panels of
// running postponed upgrades, the bottom panel's toggles and badges, the toast, and the
// tutorial's purchase-button pulse.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features/ad-stuff/Commands/AdStuffStartCmd.h"
#include "features/ad-stuff/Events/AdStuffStartedEvent.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/ad-stuff/Services/AdStuffService.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/stuffs/Commands/BotPanelStuffToggleTapCmd.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/stuffs/Commands/StuffsBulkModeSwitchCmd.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/stuffs/Events/StuffsBulkModeSwitchedEvent.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/tutorial/Services/TutorialService.h"
#include "game/shell/texts/DecreaseDurationText.h"
#include "tests/root/StuffsScreensTestSupport.h"

namespace tapcast::root::test {
namespace {

using namespace std::chrono_literals;
using shell::EStuffId;
using shell::EStuffType;

// Each test boots a whole game in a temporary directory, puts it in a known state through `Start`
// and `RestartAt`, queues a command or event or taps a control, steps some frames and reads the
// scene's widgets. To see which rows a system touched, the tests first overwrite the rows with a
// marker text and then collect those that no longer show it. Steps before the marking let earlier
// changes settle, so their order matters. Where vectors hold one entry per type, the index is the
// numeric `EStuffType`.
constexpr int kIds = shell::StuffIdAndTypeExt::IdsCount;

// Every row shows MAX, which no state of these tests gives: a row rewritten since reads otherwise.
void ScribbleAllRows(StuffsGame& game) {
    for (int i = 0; i < kIds; ++i) game.Row(static_cast<EStuffId>(i)).SetMaxLevelState();
}
// Compares with the text `SetMaxLevelState` leaves on the button. A row whose item really stood at
// its top level would look untouched, so the levels used with this check must stay below it.
bool IsRewritten(StuffsGame& game, EStuffId id) { return game.Row(id)._button->_text->Text() != "MAX"; }

// Ids come back in ascending enum order, so an expected list must be written in that order too.
std::vector<EStuffId> RewrittenRows(StuffsGame& game) {
    std::vector<EStuffId> ids;
    for (int i = 0; i < kIds; ++i)
        if (IsRewritten(game, static_cast<EStuffId>(i))) ids.push_back(static_cast<EStuffId>(i));
    return ids;
}

class StuffsScreensSystemsTest : public ::testing::Test {
protected:
    // `tune` runs after the income is zeroed, so a test's own settings are applied last and win.
    void Start(const std::function<void(shell::ConfigsContext&)>& tune = {}) {
        game = std::make_unique<StuffsGame>(dir.path(), [&](shell::ConfigsContext& c) {
            c.Money->GlobalIncomeMultiplier = 0;  // the money a test gives is all there is
            if (tune) tune(c);
        });
        ASSERT_TRUE(game->Start());
    }
    // Every item at `lvl`, House at `houseLvl`, and `money`.
    void RestartAt(int lvl, int houseLvl, float money) {
        ASSERT_TRUE(game->Restart([&](shell::ModelGame& g) {
            for (shell::ModelStuff& s : g.Stuffs) s.Lvl = lvl;
            // The model list is indexed by id and House is index 0. This has to follow the loop,
            // which would otherwise overwrite it with `lvl`.
            g.Stuffs[0].Lvl = houseLvl;
            g.Money = money;
        }));
    }
    // The price of going from `lvl - 1` to `lvl`: House at level 1 is given Cost(2) + 1 and ends
    // at level 2. It depends on the level alone, so items at equal levels cost the same.
    float Cost(int lvl) const { return game->Service<features::StuffsCostService>().GetLvlCost(lvl); }

    // Declared before `game` so that it is destroyed after it: the directory must outlive the game
    // that uses it.
    tapcast::testing::TempDir dir;
    std::unique_ptr<StuffsGame> game;
};

TEST_F(StuffsScreensSystemsTest, APropertyPurchaseRewritesItsLevelAndTheFiveStatesOfItsType) {
    Start();
    // Only House is affordable; the others stay unaffordable before and after.
    RestartAt(9, 1, 0);
    game->GiveMoney(Cost(2) + 1);
    // Lets whatever the new money rewrites happen before the rows are marked; otherwise those rows
    // would be counted as the purchase's work.
    game->Step(2);
    ScribbleAllRows(*game);
    game->Pool<features::StuffPurchaseCmd>().Add().Id = EStuffId::House;
    game->Step(1);
    EXPECT_EQ(game->Lvl(EStuffId::House), 2);
    EXPECT_EQ(game->Row(EStuffId::House)._lvlText->_lvlText->Text(), "Lvl 2");
    // The other four Property rows are rewritten although their levels did not change, while rows
    // of the other types still show the marker.
    EXPECT_EQ(RewrittenRows(*game), (std::vector<EStuffId>{EStuffId::House, EStuffId::Car, EStuffId::Road, EStuffId::Yard,
                                                           EStuffId::Statue}));
}

TEST_F(StuffsScreensSystemsTest, ABulkSwitchAndALockerTapRewriteEveryRowAndTheFourSwitches) {
    Start();
    // Reads the scene at each call, so the same lambda serves before and after every switch.
    const auto switchesOn = [&] {
        std::vector<bool> on;
        for (int t = 0; t < 4; ++t)
            on.push_back(game->Screen(static_cast<EStuffType>(t))._bulkHead->_switchView->_pointOn->ActiveSelf());
        return on;
    };
    // Taken from the service rather than assumed, so the test holds whichever mode the game starts
    // in.
    const bool before = game->Service<features::StuffsPurchasingStateService>().IsBulkMode();
    for (int t = 0; t < 4; ++t) {
        const auto& head = *game->Screen(static_cast<EStuffType>(t))._bulkHead;
        EXPECT_TRUE(head._headWithBulkSwitch->ActiveSelf()) << "bulk buying is available in the shipped config";
        EXPECT_FALSE(head._headWithoutBulkSwitch->ActiveSelf());
    }
    EXPECT_EQ(switchesOn(), std::vector<bool>(4, before));

    ScribbleAllRows(*game);
    // The command names no target mode; running it flips the current one.
    game->Pool<features::StuffsBulkModeSwitchCmd>().Add();
    game->Step(1);
    EXPECT_EQ(game->Service<features::StuffsPurchasingStateService>().IsBulkMode(), !before);
    EXPECT_EQ(switchesOn(), std::vector<bool>(4, !before));
    EXPECT_EQ(RewrittenRows(*game).size(), static_cast<std::size_t>(kIds));

    // The screen locker's tap: the same event without a change of mode.
    ScribbleAllRows(*game);
    // Puts the switches in the position opposite to the service's mode. They can read `!before`
    // afterwards only if the event made the system set them again.
    for (int t = 0; t < 4; ++t) game->Screen(static_cast<EStuffType>(t)).SetBulkMode(before);
    game->Pool<features::StuffsBulkModeSwitchedEvent>().Add();
    game->Step(1);
    EXPECT_EQ(game->Service<features::StuffsPurchasingStateService>().IsBulkMode(), !before);
    EXPECT_EQ(switchesOn(), std::vector<bool>(4, !before));
    EXPECT_EQ(RewrittenRows(*game).size(), static_cast<std::size_t>(kIds));
}

TEST_F(StuffsScreensSystemsTest, TheAdOffersEventsRewriteOnlyTheOfferedRow) {
    Start();
    RestartAt(5, 5, 0);
    // With every item at level 5 this pays for a next level anywhere, so Mic's hidden purchase
    // button below comes from the offer and not from a lack of money.
    game->GiveMoney(Cost(6) * 2);
    game->Step(2);
    ScribbleAllRows(*game);
    // Offered as its start system offers it: the time system makes it Going and tells.
    game->Pool<features::AdStuffStartCmd>().Add().StuffId = EStuffId::Mic;
    game->Step(1);
    // An assertion that stops the test, because the row checks below mean nothing unless the offer
    // is running.
    ASSERT_EQ(game->Service<features::AdStuffService>().State(), features::AdStuffService::EState::Going);
    EXPECT_EQ(RewrittenRows(*game), std::vector<EStuffId>{EStuffId::Mic});
    const features::UiStuffItem& mic = game->Row(EStuffId::Mic);
    EXPECT_TRUE(mic._purchaseForAdButton->Owner().ActiveSelf());
    EXPECT_FALSE(mic._button->Owner().ActiveSelf());
    // Mic stands at level 5, so the five levels offered bring it to 10.
    EXPECT_EQ(mic._lvlsInBulkText->_text->Text(), "+5 Lvl") << "the levels to the next tier";
}

TEST_F(StuffsScreensSystemsTest, APostponementPanelShowsItsProgressTimeNextLevelAndWhatAVideoTakesOff) {
    Start();
    // House holds 2 levels for 300 s; Car's postponement has no length, Cam's has more left than its length.
    ASSERT_TRUE(game->Restart([](shell::ModelGame& g) {
        for (shell::ModelStuff& s : g.Stuffs) s.Lvl = 9;
        const auto set = [&](EStuffId id, int duration, int timer) {
            shell::ModelStuffDelayedUpgrade& d = g.StuffDelayedUpgrades[static_cast<std::size_t>(id)];
            d.UpgradeDuration = duration;
            d.UpgradeTimer = timer;
            d.PendingLevels = 2;
        };
        set(EStuffId::House, 300, 300);
        set(EStuffId::Car, 0, 5);
        set(EStuffId::Cam, 100, 150);
    }));
    const auto barOf = [&](EStuffId id) {
        const features::UiStuffItemDelayedUpgradePanel& panel = game->Row(id).DelayedUpgradePanel();
        // The fill is measured as a share of the bar's own width, which keeps the checks
        // independent of the layout's sizes.
        const float full = panel._upgradeProgressBar->Owner().GetRectTransform()->Width();
        return panel._upgradeProgressBar->_fillerRT->Width() / full;
    };
    features::UiStuffItemDelayedUpgradePanel& house = game->Row(EStuffId::House).DelayedUpgradePanel();
    EXPECT_TRUE(house.Owner().ActiveSelf());
    // The level after the wait is the current one plus the pending ones: 9 + 2 = 11.
    EXPECT_EQ(house._nextUpgradeText->Text(), "Lvl 11");
    // Progress is 1 - timer / duration. For Cam that is 1 - 150 / 100 = -0.5, which has to be
    // shown as an empty bar rather than a negative width.
    EXPECT_NEAR(barOf(EStuffId::Cam), 0, 1e-4);
    EXPECT_NEAR(barOf(EStuffId::Car), 1, 1e-4) << "a postponement of no length is a full bar, not a division by zero";

    // Index 0 is House. Half of its 300 s is left, so the bar should read 1 - 150 / 300 = 0.5; the
    // tolerance covers time passing during the step.
    game->Game().StuffDelayedUpgrades[0].UpgradeTimer = 150;
    game->Step(1);
    EXPECT_NEAR(barOf(EStuffId::House), 0.5, 0.01);
    // 150 s is 2 min 30 s. The seconds are left out of the comparison because the timer may
    // already have moved on.
    EXPECT_EQ(house._upgradeTimerText->Text().substr(0, 6), "00:02:");

    // What one video takes off, in the scene's formats, and the skip texts when it ends the wait.
    std::chrono::milliseconds decrease{0};
    game->Configs().Stuffs->FindDelayedStuffUpgrade(EStuffId::House)->CalculateRVDecreaseDuration(0, 0, decrease);
    // Guards the text checks below, which would prove little with a zero decrease.
    ASSERT_GT(decrease.count(), 0);
    EXPECT_EQ(house._adButtonText->Text(), house.FormatDecreaseDuration(house._adButtonTextFormat, decrease));
    EXPECT_EQ(house._adButtonText->Text(), shell::DecreaseDurationText::Format("-{0}", decrease, "min"));
    // The first argument is what a video takes off, the second the time left. When they are equal
    // the video ends the wait, and both buttons say Skip.
    house.SetAdViewButtonText(30s, 30s);
    EXPECT_EQ(house._adButtonText->Text(), "<sprite name=\"watchAd\"> Skip");
    EXPECT_EQ(house._adSkipButtonText->Text(), "<sprite name=\"adSkipTicket\"> Skip");
    // One second more than the video covers is enough to bring back the amount in place of Skip.
    house.SetAdViewButtonText(30s, 31s);
    EXPECT_EQ(house._adButtonText->Text(), "-30");
    EXPECT_EQ(house._adSkipButtonText->Text(), "-30");
    struct Case {
        std::chrono::milliseconds span;
        const char* text;
    };
    // One case per format: under a minute, bare seconds; minutes with a remainder, mm:ss; whole
    // minutes, a count with its unit. The last case shows that hours are folded into minutes, 2 *
    // 60 + 30 = 150.
    for (const Case& c : {Case{45s, "-45"}, Case{4min + 5s, "-04:05"}, Case{5min, "-5 min"}, Case{2h + 30min, "-150 min"}})
        EXPECT_EQ(house.FormatDecreaseDuration(house._adButtonTextFormat, c.span), c.text);
}

TEST_F(StuffsScreensSystemsTest, TogglesOpenCloseAndReplaceTheirScreensAndOnlyAFramesFirstTapCounts) {
    Start();
    const auto screenOf = [&](EStuffType t) { return game->Screen(t).Type(); };
    const auto toggled = [&] {
        std::vector<bool> on;
        for (int t = 0; t < 4; ++t) on.push_back(game->Toggle(static_cast<EStuffType>(t)).IsToggled());
        return on;
    };
    game->Tap(game->Toggle(EStuffType::Style).Owner());
    EXPECT_EQ(game->ShownScreen(), screenOf(EStuffType::Style));
    EXPECT_EQ(toggled(), (std::vector<bool>{false, false, true, false}));
    const features::UiStuffToggle& style = game->Toggle(EStuffType::Style);
    EXPECT_EQ(style._button->Owner().GetComponent<platform::scene::Image>()->Sprite(), style._toggledSprite);
    EXPECT_TRUE(style._iconOnImage->Enabled());
    EXPECT_FALSE(style._iconOffImage->Enabled());

    // Tapping another type while a screen is open swaps the screens in one go, without closing the
    // first by hand.
    game->Tap(game->Toggle(EStuffType::Skill).Owner());
    EXPECT_EQ(game->ShownScreen(), screenOf(EStuffType::Skill));
    EXPECT_EQ(toggled(), (std::vector<bool>{false, false, false, true}));
    // A tap on the toggle that is already on closes its screen and leaves no toggle on.
    game->Tap(game->Toggle(EStuffType::Skill).Owner());
    EXPECT_TRUE(game->ShownScreen().IsNull());
    EXPECT_EQ(toggled(), std::vector<bool>(4, false));

    auto& taps = game->Pool<features::BotPanelStuffToggleTapCmd>();
    // Both taps land in the same frame. Equipment is added first and wins although Property has
    // the lower enum value, so the order of adding decides.
    taps.Add().Type = EStuffType::Equipment;
    taps.Add().Type = EStuffType::Property;
    game->Step(2);
    EXPECT_EQ(game->ShownScreen(), screenOf(EStuffType::Equipment));
    // The close button of the screen closes it too.
    game->Tap(game->Screen(EStuffType::Equipment)._closeButton->Owner());
    EXPECT_TRUE(game->ShownScreen().IsNull());
    // The toggle must follow the screen even when it was closed by something other than the
    // toggle.
    EXPECT_FALSE(game->Toggle(EStuffType::Equipment).IsToggled());
}

// A hidden badge counts as 0 whatever number it still holds, so tests compare what the player
// sees.
int Badge(StuffsGame& game, EStuffType type) {
    const ui::UiIndicator& badge = *game.Toggle(type)._indicator;
    return badge.Owner().ActiveSelf() ? badge.Numb() : 0;
}
std::vector<int> Badges(StuffsGame& game) {
    std::vector<int> counts;
    for (int t = 0; t < 4; ++t) counts.push_back(Badge(game, static_cast<EStuffType>(t)));
    return counts;
}

TEST_F(StuffsScreensSystemsTest, TheSimpleBadgeOfATypeCountsItsAffordableItems) {
    Start();
    // The expectations below hold for the simple counting mode, so the test stops if the shipped
    // config turns the bulk one on.
    ASSERT_FALSE(game->Configs().Stuffs->IsIndicatorBulkModeOn);
    // Property and Equipment items at 4, Style and Skill far dearer.
    ASSERT_TRUE(game->Restart([](shell::ModelGame& g) {
        // Relies on Property and Equipment being the lowest values of the enum.
        for (shell::ModelStuff& s : g.Stuffs) s.Lvl = shell::StuffIdAndTypeExt::ToType(s.Id) <= EStuffType::Equipment ? 4 : 9;
        g.Money = 0;
    }));
    EXPECT_EQ(Badges(*game), (std::vector<int>{0, 0, 0, 0})) << "nothing is counted before the first change";
    game->GiveMoney(Cost(5) + 1);
    game->Step(2);
    // The money buys a single level, yet nine items are counted: each is compared with the whole
    // balance on its own, not with what would remain after buying the others.
    EXPECT_EQ(Badges(*game), (std::vector<int>{5, 4, 0, 0}));
    // Leaves about 1, less than any next level costs, so the badges must go back to hidden.
    game->GiveMoney(-Cost(5));
    game->Step(2);
    EXPECT_EQ(Badges(*game), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(StuffsScreensSystemsTest, TheBulkBadgesShowItemsWorthAVisitElseAfterAWaitTheAffordableOnes) {
    Start([](shell::ConfigsContext& c) {
        // Under these settings an item counts at once if its level is low, with 10 as the limit,
        // or if 5 levels are affordable together. Failing that, the plainly affordable items are
        // shown after 20 s.
        c.Stuffs->IsIndicatorBulkModeOn = true;
        c.Stuffs->IndicatorMaxLvlForForceIndication = 10;
        c.Stuffs->IndicatorMinLvlsInBulk = 5;
        c.Stuffs->IndicatorSecsBeforeForce = 20;
    });
    // Property at 30: worth a visit only with 5 levels affordable at once; the rest out of reach.
    const double restartAt = game->Now();
    ASSERT_TRUE(game->Restart([](shell::ModelGame& g) {
        for (shell::ModelStuff& s : g.Stuffs) s.Lvl = shell::StuffIdAndTypeExt::ToType(s.Id) == EStuffType::Property ? 30 : 45;
        g.Money = 0;
    }));
    // Levels 31 and 32 are the next two of an item at 30, short of the 5 that would count at once.
    const float twoLevels = Cost(31) + Cost(32);
    game->GiveMoney(twoLevels + 1);
    game->Step(2);
    const double moneyAt = game->Now();
    EXPECT_EQ(Badges(*game), (std::vector<int>{0, 0, 0, 0})) << "two levels of a level-30 item are not worth a visit";
    // The wait began when the badges were first counted, at the restart; the money did not restart it.
    ASSERT_TRUE(game->launch.host.StepUntil([&] { return Badges(*game)[0] != 0; }, 60 * 30));
    EXPECT_GE(game->Now() - restartAt, 20);
    // Together with the line above this pins down the start of the wait: 20 s have passed since
    // the restart but not since the money came.
    EXPECT_LT(game->Now() - moneyAt, 20);
    EXPECT_EQ(Badges(*game), (std::vector<int>{5, 0, 0, 0}));

    // A purchase hides them again and the wait starts over.
    game->Pool<features::StuffPurchaseCmd>().Add().Id = EStuffId::House;
    game->Step(1);
    const double purchaseAt = game->Now();
    EXPECT_EQ(Badges(*game), (std::vector<int>{0, 0, 0, 0}));
    ASSERT_TRUE(game->launch.host.StepUntil([&] { return Badges(*game)[0] != 0; }, 60 * 30));
    // Here the start is known to the frame, so the tolerance is just two frames.
    EXPECT_NEAR(game->Now() - purchaseAt, 20, 2.0 / 60);
    // Buying level 31 leaves about Cost(32) + 1. That pays for House's next level and for level 31
    // of the other four, hence five again.
    EXPECT_EQ(Badges(*game), (std::vector<int>{5, 0, 0, 0})) << "one more level of each is still affordable";

    // Money for many levels at once: worth a visit at once.
    game->GiveMoney(Cost(35) * 30);
    game->Step(2);
    EXPECT_EQ(Badges(*game), (std::vector<int>{5, 0, 0, 0}));
    // A low-level item of another type is worth a visit with a single level.
    ASSERT_TRUE(game->Restart([&](shell::ModelGame& g) {
        // The other levels carry over from before the restart, so Property stays at 30 or above
        // and cannot be paid for with the price of level 9. Cam at 8 is under the limit of 10 and
        // shows without the wait.
        g.Stuffs[static_cast<std::size_t>(EStuffId::Cam)].Lvl = 8;
        g.Money = 0;
    }));
    game->GiveMoney(Cost(9) + 1);
    game->Step(2);
    EXPECT_EQ(Badges(*game), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(StuffsScreensSystemsTest, TheToastShowsAnItemsLevelUpOrAnAreaChangeAndIgnoresARequestWhileShown) {
    Start();
    features::UiStuffChangedNotif& toast = game->Toast();
    // The label sits on the same object as the localizing component, so this reads the final
    // translated text.
    const platform::scene::Label& text = *toast._textLocalize->Owner().GetComponent<platform::scene::Label>();
    EXPECT_FALSE(toast.Owner().ActiveSelf());
    toast.ShowStuffUp(EStuffId::Skill1);
    game->Step(1);
    EXPECT_TRUE(toast.Owner().ActiveSelf());
    EXPECT_EQ(text.Text(), "Improvisation is upgraded!");
    // Moves the show well into its run, so that a restart would visibly change the toast's
    // position.
    game->Step(40);
    const float y = toast._rt->AnchoredPosition().y;
    toast.ShowAreaChanged();
    game->Step(1);
    EXPECT_EQ(text.Text(), "Improvisation is upgraded!");
    // A restarted show would put the toast above the recorded height; the 0.01 covers rounding.
    EXPECT_LE(toast._rt->AnchoredPosition().y, y + 0.01f) << "the running show was restarted";
    // The show's length is 0.5 + 4/3 + 0.5 s, about 140 frames. The frames already run come on
    // top, so the toast must be gone by the end.
    game->Step(static_cast<int>(60 * (0.5 + 4.0 / 3 + 0.5)));
    // Still hidden after the first show: the request made during it was dropped, not queued.
    EXPECT_FALSE(toast.Owner().ActiveSelf());
    toast.ShowAreaChanged();
    game->Step(1);
    EXPECT_TRUE(toast.Owner().ActiveSelf());
    EXPECT_EQ(text.Text(), "Welcome to a new area!");
}

TEST_F(StuffsScreensSystemsTest, RowsPulseUntilThePlayerHasBoughtEverythingEnoughTimesAndTheCountIsSaved) {
    Start();
    const int needed = game->Configs().Tutorial->StuffAllPurchasedCount;
    ASSERT_GT(needed, 0);
    RestartAt(4, 4, 0);
    auto& tutorial = game->Service<features::TutorialService>();
    ASSERT_EQ(tutorial.AllStuffsPurchasedCount(), 0);
    for (int round = 0; round < needed; ++round) {
        SCOPED_TRACE(round);
        // All items stand at 4, so the price of level 5 makes each of them affordable and their
        // buttons start to pulse.
        game->GiveMoney(Cost(5) + 1);
        game->Step(2);
        EXPECT_TRUE(game->Row(EStuffId::Car)._button->_anim->IsPulsing());
        // No purchase is made. Taking the money away leaves nothing affordable, and that change
        // from something to nothing is what the counter takes as everything bought.
        game->GiveMoney(-game->Game().Money);
        game->Step(2);
        EXPECT_EQ(tutorial.AllStuffsPurchasedCount(), round + 1);
    }
    EXPECT_TRUE(tutorial.IsStuffsPurchaseButtonPulseDone());
    game->GiveMoney(Cost(5) + 1);
    game->Step(2);
    // Shows that Car can be bought, so the missing pulse below comes from the finished tutorial
    // and not from the price.
    EXPECT_TRUE(game->Row(EStuffId::Car)._purchaser->IsPurchaseReady());
    EXPECT_FALSE(game->Row(EStuffId::Car)._button->_anim->IsPulsing());
    game->GiveMoney(-game->Game().Money);
    game->Step(2);
    EXPECT_EQ(tutorial.AllStuffsPurchasedCount(), needed) << "the counter stops when the pulse is done";

    // The first game is paused and then destroyed before a second one opens the same directory, so
    // what the second knows can come only from the saved data.
    game->launch.host.Pause(true);
    game.reset();
    StuffsGame again(dir.path());
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(again.Service<features::TutorialService>().AllStuffsPurchasedCount(), needed);
    // This game has no config override, so income is not zeroed here. Extra money does no harm, as
    // the checks need Car to be affordable and no exact balance.
    again.GiveMoney(again.Service<features::StuffsCostService>().GetLvlCost(5) + 1);
    again.Step(2);
    EXPECT_TRUE(again.Row(EStuffId::Car)._purchaser->IsPurchaseReady());
    EXPECT_FALSE(again.Row(EStuffId::Car)._button->_anim->IsPulsing());
}

}  // namespace
}  // namespace tapcast::root::test
