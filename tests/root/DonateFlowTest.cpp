// The purchase flow in the game's own Main group over the shipped data: each store answer the
// payments module queues becomes its effects, one answer a frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate/Commands/DonateRequestCmd.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/donate/Services/DonateService.h"
#include "features/gold/Services/GoldService.h"
#include "features/rewards/Services/RewardsService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "modules/payments/PaymentsManager.h"
#include "modules/payments/PurchaseResult.h"
#include "platform/store/SimulatedStore.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

using modules::PurchaseResult;
using shell::EDonateId;

PurchaseResult Answer(std::string id, PurchaseResult::EStatus status, bool restored = false) {
    PurchaseResult r;
    r.ProductId = std::move(id);
    r.Status = status;
    r.IsRestoredPurchase = restored;
    return r;
}

// The gold a gold pack pays (0 when nothing sells it).
int PackGold(GameContext& context, EDonateId id) {
    std::shared_ptr<shell::RewardBase> pack;
    if (!context.Configs().Donates->TryGetReward(id, pack)) return 0;
    return context.Services().Get<features::RewardsService>().ExtractGold(pack.get());
}

TEST(DonateFlowTest, EachAnswerGrantsAndRecordsOnlyWhatASuccessfulNewPurchaseBrings) {
    struct Case {
        const char* name;
        std::vector<PurchaseResult> answers;
        std::vector<EDonateId> purchased;  // recorded, in order
        double dollars;
        bool paysPackGold;
        const char* logged;  // a line the game logs, or empty
    };
    const Case cases[] = {
        {"a pack bought", {Answer("ShopGoldA", PurchaseResult::EStatus::Succeed)}, {EDonateId::ShopGoldA}, 0.99, true, ""},
        {"cancelled", {Answer("ShopGoldA", PurchaseResult::EStatus::Canceled)}, {}, 0, false, ""},
        {"failed", {Answer("ShopGoldA", PurchaseResult::EStatus::Failed)}, {}, 0, false, ""},
        {"restored", {Answer("ShopGoldA", PurchaseResult::EStatus::Succeed, true)}, {}, 0, false, ""},
        {"bought twice",
         {Answer("ShopGoldA", PurchaseResult::EStatus::Succeed), Answer("ShopGoldA", PurchaseResult::EStatus::Succeed)},
         {EDonateId::ShopGoldA, EDonateId::ShopGoldA},
         2 * 0.99,
         true,
         ""},
        {"an unreadable id", {Answer("RetiredPack", PurchaseResult::EStatus::Succeed)}, {}, 0, false,
         "failed to parse RetiredPack"},
        {"the no-ads product", {Answer("NoAdsFullNew", PurchaseResult::EStatus::Succeed)}, {EDonateId::NoAdsFullNew}, 11.99,
         false, "No standard reward needed for NoAds product: NoAdsFullNew"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapcast::testing::TempDir dir;
        ShippedLaunch run(dir.path());
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        GameContext& context = launch.startup->Context();
        shell::ModelGame& game = *context.Models().Game;
        const auto& goldService = context.Services().Get<features::GoldService>();
        const int goldBefore = goldService.Gold();
        const int packGold = PackGold(context, EDonateId::ShopGoldA);
        ASSERT_GT(packGold, 0);
        for (const PurchaseResult& answer : c.answers) launch.startup->PaymentsManager()->PurchaseResultReceived(answer);
        PlaySeconds(launch, 1);
        EXPECT_EQ(launch.startup->PaymentsManager()->QueuedResultCount(), 0u) << "one answer a frame, all handled";
        std::vector<EDonateId> recorded;
        for (const auto& id : game.DonatesPurchased) recorded.push_back(id.Val());
        EXPECT_EQ(recorded, c.purchased);
        EXPECT_NEAR(game.DonatedUsdTotal, c.dollars, 1e-9);
        const int packs = c.paysPackGold ? static_cast<int>(c.purchased.size()) : 0;
        EXPECT_GE(goldService.Gold() - goldBefore, packs * packGold);
        if (!c.paysPackGold) {
            EXPECT_EQ(goldService.Gold(), goldBefore);
        }
        if (*c.logged != 0) {
            EXPECT_TRUE(launch.Logged(c.logged)) << c.logged;
        }
    }
}

// Only the first request of a frame is tried; the others end their buttons' loading at once,
// and the first ends it with its answer.
TEST(DonateFlowTest, ARequestNotStartedEndsItsLoadingAndOnlyTheFirstOfAFrameIsTried) {
    tapcast::testing::TempDir dir;
    ShippedLaunch run(dir.path());
    StartupLaunch& launch = run.launch;
    ASSERT_TRUE(Started(launch));
    auto& requests = launch.startup->Context().PlixSignals().Get<features::DonateRequestCmd>();
    int ended = 0;
    for (int i = 0; i < 3; ++i) {
        features::DonateRequestCmd& cmd = requests.Add();
        cmd.Id = EDonateId::ShopGoldB;
        cmd.CbVisualLoadingEnd = [&ended] { ++ended; };
    }
    launch.host.Step();
    EXPECT_EQ(ended, 2) << "the two behind the first are not started";
    // The shipped store of the test process sells nothing: the first is answered as failed.
    PlaySeconds(launch, 1);
    EXPECT_EQ(ended, 3) << "its answer ends its loading";
    EXPECT_TRUE(launch.startup->PaymentsManager()->IsPurchaseCanBeStarted());
    EXPECT_TRUE(launch.startup->Context().Models().Game->DonatesPurchased.empty());
}

// A purchase whose answer never matches it (an unreadable id, another product's result) no
// longer blocks every later purchase: once the payments module is free and holds no answer,
// it is cleared with a warning and its button's loading ends.
TEST(DonateFlowTest, APurchaseLeftWithoutItsAnswerIsClearedOnceTheModuleIsFree) {
    struct Case {
        const char* name;
        PurchaseResult answer;
    };
    const Case cases[] = {
        {"an unreadable id", Answer("RetiredPack", PurchaseResult::EStatus::Succeed)},
        {"another product's result", Answer("ShopGoldC", PurchaseResult::EStatus::Failed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapcast::testing::TempDir dir;
        // The store's own answer comes long after the stray one.
        platform::SimulatedStore store(platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json"));
        store.ScriptPurchase("ShopGoldB", platform::StorePurchaseScript::Succeed().After(600));
        ShippedLaunch run(dir.path(), {}, ESettingsPreset::Release, &store);
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        modules::PaymentsManager& payments = *launch.startup->PaymentsManager();
        auto& requests = launch.startup->Context().PlixSignals().Get<features::DonateRequestCmd>();
        int ended = 0;
        features::DonateRequestCmd& cmd = requests.Add();
        cmd.Id = EDonateId::ShopGoldB;
        cmd.CbVisualLoadingEnd = [&ended] { ++ended; };
        launch.host.Step();
        ASSERT_FALSE(payments.IsPurchaseCanBeStarted()) << "started";

        payments.PurchaseResultReceived(c.answer);
        launch.host.Step();
        EXPECT_EQ(payments.QueuedResultCount(), 0u);
        EXPECT_EQ(ended, 0) << "the answer is not the purchase's";
        EXPECT_FALSE(launch.Logged("ended without its result"));
        launch.host.Step();
        EXPECT_EQ(ended, 1) << "cleared once the module is free with no answer waiting";
        EXPECT_TRUE(launch.Logged("the purchase of ShopGoldB ended without its result; another may start"));

        int endedSecond = 0;
        features::DonateRequestCmd& next = requests.Add();
        next.Id = EDonateId::ShopGoldC;
        next.CbVisualLoadingEnd = [&endedSecond] { ++endedSecond; };
        launch.host.Step();
        EXPECT_EQ(endedSecond, 0) << "the next purchase starts";
        EXPECT_FALSE(payments.IsPurchaseCanBeStarted());
        EXPECT_TRUE(launch.startup->Context().Models().Game->DonatesPurchased.empty());
    }
}

// A purchase is recorded in the frame its answer is handled and paid in the next: a quit in
// between still saves the pack's gold with the purchase.
TEST(DonateFlowTest, AQuitRightAfterThePurchaseSavesItsGold) {
    tapcast::testing::TempDir dir;
    int savedGold = 0;
    {
        ShippedLaunch run(dir.path());
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        GameContext& context = launch.startup->Context();
        const int goldBefore = context.Services().Get<features::GoldService>().Gold();
        const int packGold = PackGold(context, EDonateId::ShopGoldA);
        ASSERT_GT(packGold, 0);
        launch.startup->PaymentsManager()->PurchaseResultReceived(Answer("ShopGoldA", PurchaseResult::EStatus::Succeed));
        launch.host.Step();
        ASSERT_EQ(context.Models().Game->DonatesPurchased.size(), 1u) << "recorded in this frame";
        ASSERT_EQ(context.Services().Get<features::GoldService>().Gold(), goldBefore) << "paid in the next";
        launch.startup->OnApplicationQuit();
        savedGold = context.Services().Get<features::GoldService>().Gold();
        EXPECT_GE(savedGold, goldBefore + packGold);
    }
    ShippedLaunch again(dir.path());
    ASSERT_TRUE(Started(again.launch));
    GameContext& context = again.launch.startup->Context();
    EXPECT_EQ(context.Models().Game->DonatesPurchased.size(), 1u);
    EXPECT_NEAR(context.Models().Game->DonatedUsdTotal, 0.99, 1e-9);
    EXPECT_GE(context.Services().Get<features::GoldService>().Gold(), savedGold);
}


// The piggy bank bought: its gold is paid in the next frame and a new, empty piggy follows;
// the purchase and its dollars outlive a reload.
TEST(DonateFlowTest, ThePiggyBoughtPaysItsGoldAndEmpties) {
    tapcast::testing::TempDir dir;
    {
        ShippedLaunch run(dir.path());
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        GameContext& context = launch.startup->Context();
        auto& gold = context.Services().Get<features::GoldService>();
        shell::ModelGame& game = *context.Models().Game;
        game.PiggyGoldBase = 300;
        const int inPiggy = gold.GoldInPiggyTotal();
        ASSERT_GE(inPiggy, 300);
        const int number = gold.PiggyNumber();
        const int before = gold.Gold();
        launch.startup->PaymentsManager()->PurchaseResultReceived(Answer("ShopPiggy", PurchaseResult::EStatus::Succeed));
        launch.host.StepFrames(2);
        EXPECT_EQ(gold.Gold() - before, inPiggy);
        EXPECT_EQ(gold.PiggyNumber(), number + 1);
        EXPECT_LT(gold.GoldInPiggyTotal(), inPiggy) << "a new piggy starts from its base";
        launch.startup->OnApplicationQuit();
    }
    ShippedLaunch again(dir.path());
    ASSERT_TRUE(Started(again.launch));
    const shell::ModelGame& game = *again.launch.startup->Context().Models().Game;
    ASSERT_EQ(game.DonatesPurchased.size(), 1u);
    EXPECT_EQ(game.DonatesPurchased[0].Val(), EDonateId::ShopPiggy);
    double price = 0;
    ASSERT_TRUE(again.launch.startup->Context().Configs().DonatesProducts->TryGetFallbackPriceUsd(EDonateId::ShopPiggy, price));
    EXPECT_NEAR(game.DonatedUsdTotal, price, 1e-9);
}

}  // namespace
}  // namespace tapcast::root::test
