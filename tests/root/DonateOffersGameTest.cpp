// The purchase offers' life cycle in the game's own Main group over the shipped data: the first
// fill, a rule settled by play, the screen opening by itself, a quit and a start with its icon
// counting down, a purchase on the simulated store and a relocation.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Events/DonateOfferFirstShownEvent.h"
#include "features/donate-offers-core/Commands/DonateOfferScreenShowCmd.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"
#include "features/donate-offer-welcome/UI/UiDonateOfferWelcomeScreen.h"
#include "game/root/ui/UiContext.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "features/money/Services/MoneyService.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "features/triggers/Services/TriggersService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "modules/payments/PaymentsManager.h"
#include "modules/payments/PurchaseResult.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

using features::DonateOfferDesc;
using features::DonateOffersService;
using shell::EDonateId;
using shell::EDonateOfferState;

// Steps a whole launch frame by frame and compares the offers held by the service with lists read
// from the loaded config, so the expectations follow the shipped data. ActiveProducts gives the
// live side and ConfiguredProducts the expected one; both keep their source's order, so a test
// where order does not matter sorts the two first. Events, commands and purchase results are put
// in by hand and checked after the host has stepped. Every launch gets its own temporary
// directory, except in the first test, where a second launch reuses the directory to find what the
// first one left at its quit.
const DonateOfferDesc kWelcome{shell::EOfferId::DonateWelcome, EDonateId::Welcome};

std::vector<EDonateId> ActiveProducts(GameContext& context) {
    std::vector<EDonateId> ids;
    for (const DonateOfferDesc& d : context.Services().Get<DonateOffersService>().ActiveOffers()) ids.push_back(d.DonateId);
    return ids;
}

// Puts the area's offers before the globals, an order the first test relies on because it compares
// without sorting. The result is a plain concatenation, so a product listed twice stays twice.
std::vector<EDonateId> ConfiguredProducts(const features::ConfigDonates& config, int area, bool withGlobals) {
    std::vector<EDonateId> ids;
    for (const auto& offer : config.GetOffersForArea(area)) ids.push_back(offer->DonateId.Val());
    if (withGlobals)
        for (const auto& offer : config.GetGlobalOffers()) ids.push_back(offer->DonateId.Val());
    return ids;
}

TEST(DonateOffersGameTest, OffersAreFilledSettledByPlayAndTakenUpAgainAfterAQuit) {
    tapcast::testing::TempDir dir;
    {
        // The enclosing block ends this launch before the second one opens the same directory.
        Troubles troubles;
        ShippedLaunch run(dir.path());
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        GameContext& context = launch.startup->Context();
        const features::ConfigDonates& config = *context.Configs().Donates;
        auto& offers = context.Services().Get<DonateOffersService>();
        launch.host.Step();  // the first frame's fill
        // Compared as it stands, so the fill must keep the config's order as well as its content.
        EXPECT_EQ(ActiveProducts(context), ConfiguredProducts(config, 0, true)) << "area 0's offers, then the globals";
        std::vector<int> tokens;
        for (const DonateOfferDesc& d : offers.ActiveOffers()) {
            EXPECT_EQ(offers.GetState(d), EDonateOfferState::WaitTrigger) << d.ToString();
            tokens.push_back(offers.GetTriggerToken(d));
        }
        // Sorting brings equal tokens side by side, which is what adjacent_find needs: 3, 1, 3
        // becomes 1, 3, 3 and the pair is found, while 1, 2, 3 gives end().
        std::sort(tokens.begin(), tokens.end());
        EXPECT_EQ(std::adjacent_find(tokens.begin(), tokens.end()), tokens.end()) << "one rule per offer";
        // The welcome offer's rule is a minute of play; no delay: then its screen is asked for
        // and opens by itself, which starts the offer's time.
        ASSERT_TRUE(launch.host.StepUntil([&] { return offers.GetState(kWelcome) == EDonateOfferState::WaitFirstShown; },
                                          120 * 60));
        auto& welcome = launch.ui->Get<features::UiDonateOfferWelcomeScreen>();
        ASSERT_TRUE(launch.host.StepUntil([&] { return welcome.IsShown(); }, 10));
        // The screen being up is not enough: one more frame lets the offer move from
        // WaitFirstShown to Going before its state is read.
        launch.host.Step();
        EXPECT_EQ(offers.GetState(kWelcome), EDonateOfferState::Going);
        EXPECT_TRUE(welcome.Desc == kWelcome);
        EXPECT_TRUE(launch.game->MainPanels().OffersLeftPanel.Require().IsShown(shell::EIconId::DonateWelcome));
        // Read before the quit, so it covers the play up to here and not what the quit itself may
        // log.
        EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
        launch.startup->OnApplicationQuit();
    }
    ShippedLaunch run(dir.path());
    StartupLaunch& launch = run.launch;
    ASSERT_TRUE(Started(launch));
    GameContext& context = launch.startup->Context();
    auto& offers = context.Services().Get<DonateOffersService>();
    // Whole lists are compared, so a second fill on top of the saved offers would fail here by
    // making the list longer.
    EXPECT_EQ(ActiveProducts(context), ConfiguredProducts(*context.Configs().Donates, 0, true)) << "nothing created again";
    ASSERT_TRUE(offers.IsActive(kWelcome));
    // Read before this launch steps a frame, so Going comes from the save and not from the rule
    // being met again.
    EXPECT_EQ(offers.GetState(kWelcome), EDonateOfferState::Going);
    launch.host.Step();
    // A running offer's icon is back at the start, counting down.
    const auto& left = launch.game->MainPanels().OffersLeftPanel.Require();
    EXPECT_TRUE(left.IsShown(shell::EIconId::DonateWelcome));
    // Only a non-empty text is required, since the exact countdown depends on how long the first
    // launch ran.
    EXPECT_FALSE(left.Get<features::UiDonateOfferIcon>(shell::EIconId::DonateWelcome)._timer.Require()._text.Require().Text().empty());

    // Bought on the simulated store: gone in the frame its reward is applied.
    modules::PurchaseResult bought;
    // The result is handed straight to the payments manager, with no button or screen involved. It
    // names the product by string, here the same name as the EDonateId member in kWelcome.
    bought.ProductId = "Welcome";
    bought.Status = modules::PurchaseResult::EStatus::Succeed;
    launch.startup->PaymentsManager()->PurchaseResultReceived(bought);
    // Two separate steps on purpose: the first records the purchase and leaves the offer active,
    // the second applies the reward and removes it. Merging them would lose the check in between.
    launch.host.Step();
    EXPECT_TRUE(offers.IsActive(kWelcome)) << "recorded; its reward comes in the next frame";
    launch.host.Step();
    EXPECT_FALSE(offers.IsActive(kWelcome));
}

TEST(DonateOffersGameTest, ARelocationSwapsTheAreaOffersAndKeepsTheGlobalOnes) {
    tapcast::testing::TempDir dir;
    ShippedLaunch run(dir.path());
    StartupLaunch& launch = run.launch;
    ASSERT_TRUE(Started(launch));
    GameContext& context = launch.startup->Context();
    const features::ConfigDonates& config = *context.Configs().Donates;
    auto& area = context.Services().Get<features::AreaService>();
    shell::ModelGame& game = *context.Models().Game;
    game.IsRelocateRewardGiven = true;
    area.ForceUpdateAll();
    // Twice the area's total is added, so a total of 500 would give 1000. This has to come before
    // UpdateProgress, which then works with the new balance when the relocation is asked for.
    context.Services().Get<features::MoneyService>().Change(
        area.TotalMoneyInArea() * 2, false, shell::ESource::QA, context.PlixSignals().Get<shell::MoneyChangedEvent>());
    area.UpdateProgress();
    context.PlixSignals().Get<features::AreaRelocateCmd>().Add();
    ASSERT_TRUE(launch.host.StepUntil([&] { return area.Area() == 1; }, 600));
    // The area number has just changed; the extra frame lets the offers follow before they are
    // read.
    launch.host.Step();
    // The globals are taken here as the list of area -1 instead of through withGlobals, then area
    // 1's own offers are appended.
    std::vector<EDonateId> expected = ConfiguredProducts(config, -1, false);
    for (EDonateId id : ConfiguredProducts(config, 1, false)) expected.push_back(id);
    std::vector<EDonateId> active = ActiveProducts(context);
    // Both sides are sorted because offers that stayed and offers that came in need not stand in
    // config order. Duplicates still count, as the vectors must match in length.
    std::sort(active.begin(), active.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(active, expected) << "the globals and area 1's offers";
}


// The autoplay bot with IsBuyAllDonates: at its start it buys the running offers (Going or
// LastChance) only, then each offer at its first show; without the switch nothing.
TEST(DonateOffersGameTest, TheBotBuysTheRunningOffersAndEachFirstShownOne) {
    // Both rounds build their own directory and launch, so a purchase made with the switch on
    // cannot show up in the round with it off.
    for (const bool buyAll : {true, false}) {
        SCOPED_TRACE(buyAll ? "buy all" : "switch off");
        tapcast::testing::TempDir dir;
        ShippedLaunch run(dir.path(), {}, ESettingsPreset::Debug);  // its payments grant every purchase
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        features::QaAutoTest* bot = features::QaAutoTest::Inst();
        ASSERT_NE(bot, nullptr);
        // The bot's other habits are turned off, leaving IsBuyAllDonates as the setting that
        // differs between the rounds.
        bot->UseAutoTap = false;
        bot->UseStuffsPurchase = false;
        bot->UseSuppliesPurchase = false;
        bot->UseAutoOffline = false;
        bot->IsAutoTakeSubsRewards = false;
        bot->TestSpeed = 1;
        bot->IsBuyAllDonates = buyAll;
        GameContext& context = launch.startup->Context();
        auto& offers = context.Services().Get<DonateOffersService>();
        const DonateOfferDesc money1A{shell::EOfferId::DonateMoney, EDonateId::Money1A};
        const DonateOfferDesc special1{shell::EOfferId::DonateSpecial, EDonateId::Special1};
        launch.host.Step();  // the first frame's fill
        ASSERT_TRUE(offers.IsActive(money1A) && offers.IsActive(special1));
        // The state is set directly, without playing the rule, and before Run, because the bot
        // looks for running offers at its start.
        offers.SetState(money1A, EDonateOfferState::LastChance);  // Special1, before it, waits for its rule
        bot->Run();
        const auto bought = [&](EDonateId id) {
            const auto& list = context.Models().Game->DonatesPurchased;
            return std::any_of(list.begin(), list.end(), [id](const auto& e) { return e.Val() == id; });
        };
        // The same wait serves both rounds: time for the purchase to go through with the switch
        // on, and time for an unwanted one to appear with it off.
        launch.host.StepFrames(240);
        EXPECT_EQ(bought(EDonateId::Money1A), buyAll);
        EXPECT_FALSE(bought(EDonateId::Special1)) << "still waiting for its rule";
        // No purchase may still be in progress, or the next one could not begin and the checks
        // below would fail for the wrong reason.
        EXPECT_TRUE(launch.startup->PaymentsManager()->IsPurchaseCanBeStarted());
        // The event is raised by hand while Special1 has not met its rule, so what the bot answers
        // to is the first show itself.
        context.PlixSignals().Get<features::DonateOfferFirstShownEvent>().Add().Desc = special1;
        launch.host.StepFrames(240);
        EXPECT_EQ(bought(EDonateId::Special1), buyAll);
        EXPECT_EQ(offers.IsActive(special1), !buyAll) << "bought offers are removed";
        // Stopped while its launch is still alive, with a frame to settle before the round's
        // objects are destroyed.
        bot->Stop();
        launch.host.StepFrames(1);
    }
}

}  // namespace
}  // namespace tapcast::root::test
