/*
 * Checks the counters that analytics reports are built from, by calling the service and then
 * reading either its getters or the stored model behind it. The service comes from a services
 * context that can be thrown away and built again, while the models stay, which is how a new start
 * is imitated. Counts therefore have to live in the model and not in the service. The tests cover
 * untouched counters, offers, watched ads, the other totals and a chain of game restarts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "features/analytics/Services/AnalyticsService.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features::test {
namespace {

using shell::EAdId;
using shell::EAdOfferType;
using shell::ESupplyId;
using shell::ETaskType;

// The service over a models root, built again (as at a start or after a restart) on demand.
class AnalyticsServiceTest : public ::testing::Test {
protected:
    AnalyticsServiceTest() {
        registry.Register<AnalyticsService>();
        Rebuild();
    }

    // Drops the old context before building the new one on the same configs and models. References
    // returned earlier by Service() are dead after this call and must be fetched again.
    void Rebuild() {
        services.reset();
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{},
                                                            contexts.Configs(), contexts.Models());
    }
    // The service is created at the first request after a rebuild, not by the rebuild itself.
    AnalyticsService& Service() { return services->GetWithLazyInit<AnalyticsService>(); }
    shell::ModelAnalytics& Model() { return *contexts.Models().Analytics; }

    // The context is built from the two members above it, so it is declared last and destroyed
    // first.
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
};

TEST_F(AnalyticsServiceTest, PerKindCountsReadZeroWithoutAddingAKey) {
    AnalyticsService& a = Service();
    EXPECT_FALSE(a.IsOfferShownAtLeastOnce(EAdOfferType::AdGold));
    EXPECT_EQ(a.GetOfferAcceptsCount(EAdOfferType::AdGold), 0);
    EXPECT_EQ(a.GetOfferDeniesBeforeAcceptCount(EAdOfferType::AdGold), 0);
    EXPECT_EQ(a.GetWatchedAdCount(EAdId::AdMoney), 0);
    EXPECT_EQ(a.GetWatchedAdSupplyReceivedCount(ESupplyId::Rewind0), 0);
    EXPECT_EQ(a.GetSupplyPurchasesCount(ESupplyId::Rewind0), 0);
    EXPECT_EQ(a.GetCompletedTaskCount(ETaskType{}), 0);
    // Compares the whole model with a fresh one. A getter that looked up its map with operator[]
    // would still return 0 but would leave a new key behind, and only this line would notice.
    EXPECT_EQ(Model(), shell::ModelAnalytics{});
    // Nothing shown yet: 0 / 0, which the percent reports turn into 0.
    EXPECT_TRUE(std::isnan(a.OffersAcceptRate()));
}

TEST_F(AnalyticsServiceTest, OffersCountShowsAcceptancesAndTheRefusalsSinceTheLastAcceptance) {
    AnalyticsService& a = Service();
    a.AddOfferShown(EAdOfferType::AdGold);
    a.AddOfferShown(EAdOfferType::AdGold);
    // The first structure remembers which kinds were shown, so two shows of one kind make one
    // entry, while the total counts both.
    EXPECT_EQ(Model().OffersShownAtLeastOnceMap.size(), 1u);
    EXPECT_EQ(Model().OffersTotalShownCount, 2);

    a.AddOfferAccepted(EAdOfferType::AdMoney);  // never refused: an entry of 0
    // The getter reads 0 for a missing key as well, so the entry itself is checked in the model.
    ASSERT_TRUE(Model().OffersDeniesBeforeAcceptMap.contains(EAdOfferType::AdMoney));
    EXPECT_EQ(Model().OffersDeniesBeforeAcceptMap.at(EAdOfferType::AdMoney), 0);

    a.AddOfferDenied(EAdOfferType::AdGold);
    a.AddOfferDenied(EAdOfferType::AdGold);
    EXPECT_EQ(a.GetOfferDeniesBeforeAcceptCount(EAdOfferType::AdGold), 2);
    a.AddOfferAccepted(EAdOfferType::AdGold);
    EXPECT_EQ(a.GetOfferDeniesBeforeAcceptCount(EAdOfferType::AdGold), 0);
    EXPECT_EQ(a.GetOfferAcceptsCount(EAdOfferType::AdGold), 1);
    // AdMoney was accepted without being shown, yet it counts: 1 + 1 acceptances over 2 shows of
    // AdGold give 1.
    EXPECT_FLOAT_EQ(a.OffersAcceptRate(), 1.0f);  // two accepted of two shown
}

TEST_F(AnalyticsServiceTest, WatchedAdsCountByPlacementAndSupplyAndTheAreaCountersRestartAtARelocation) {
    AnalyticsService& a = Service();
    a.AddWatchedAd(EAdId::AdSupply, ESupplyId::Rewind0);
    a.AddWatchedAd(EAdId::AdMoney);
    EXPECT_EQ(a.WatchedAdsCountTotal(), 2);
    EXPECT_EQ(a.WatchedAdsCountArea(), 2);
    EXPECT_EQ(a.WatchedAdsCountSinceGameRestart(), 2);
    EXPECT_EQ(a.GetWatchedAdCount(EAdId::AdSupply), 1);
    EXPECT_EQ(a.GetWatchedAdSupplyReceivedCount(ESupplyId::Rewind0), 1);
    EXPECT_EQ(Model().SuppliesForAdCountMap.size(), 1u);  // the plain ad counted no supply

    a.AddSession();
    // Placed between two sessions: the area counters go back to 0, so only the second session
    // counts for the new area, while the totals keep both.
    a.SetNewArea();
    a.AddSession();
    EXPECT_EQ(a.WatchedAdsCountArea(), 0);
    EXPECT_EQ(a.SessionsCountArea(), 1);
    EXPECT_EQ(a.SessionsCountTotal(), 2);
    EXPECT_EQ(a.WatchedAdsCountTotal(), 2);
}

TEST_F(AnalyticsServiceTest, PurchasesTasksAndTheOtherTotalsAddUp) {
    AnalyticsService& a = Service();
    a.AddSupplyPurchase(ESupplyId::Rewind0, 10);
    a.AddSupplyPurchase(ESupplyId::Rewind0, 1);
    // The amounts are added up, 10 + 1 = 11; counting calls would give 2.
    EXPECT_EQ(a.GetSupplyPurchasesCount(ESupplyId::Rewind0), 11);  // supplies, not purchases
    EXPECT_EQ(a.SuppliesPurchasesCountTotal(), 11);
    a.AddCompletedTask(ETaskType{});
    EXPECT_EQ(a.GetCompletedTaskCount(ETaskType{}), 1);
    EXPECT_EQ(a.CompletedTasksCountTotal(), 1);
    a.AddRegularMoneyBubbleCaught();
    a.AddGoldenMoneyBubbleCaught();
    a.AddGoldenMoneyBubbleCaught();
    a.AddPiggyPurchase();
    a.AddSubsTakenReward();
    a.SetNextOnBoardStep();
    a.AddAdSkipTicketUsed();
    a.SetFireboostGiftReported();
    a.SetReportedGameVersionAndAbMode("1.2.3", shell::EAbMode{});
    EXPECT_EQ(a.RegularBubbleCaughtCount(), 1);
    EXPECT_EQ(a.GoldenBubbleCaughtCount(), 2);
    EXPECT_EQ(a.PiggyPurchasesCount(), 1);
    EXPECT_EQ(a.SubsRewardsTakenCount(), 1);
    EXPECT_EQ(a.OnBoardStep(), 1);
    EXPECT_EQ(a.AdSkipTicketUsedTotal(), 1);
    EXPECT_TRUE(a.IsFireboostGiftReported());
    EXPECT_EQ(a.ReportGameVersion(), "1.2.3");

    // The ticket balance and the total gained are read from the game model, so the test sets them
    // there.
    contexts.Models().Game->AdSkipTicket = 3;
    contexts.Models().Game->AdSkipTicketTotalGained = 7;
    EXPECT_EQ(a.AdSkipTicketCurrentBalance(), 3);
    EXPECT_EQ(a.AdSkipTicketTotalGained(), 7);
}

// A restart replaces the game model, whose seconds start again from 0, and builds the
// services again; the analytics model stays. Two restarts in a row report the seconds of
// each game, never less than 0.
TEST_F(AnalyticsServiceTest, EachRestartReportsTheSecondsOfTheGameItEnds) {
    // The lengths shrink on purpose. If the seconds of an earlier game were subtracted, the second
    // round would give 1200 - 5000 = -3800.
    const double gameLengths[] = {5000, 1200, 40};
    for (int i = 0; i < 3; ++i) {
        // Fetched anew in each round, because the rebuild at the end destroys the previous
        // service.
        AnalyticsService& a = Service();
        contexts.Models().Game->GameSecsFromGameStart = gameLengths[i];
        a.AddWatchedAd(EAdId::AdMoney);
        a.AddDonatedUsd(2.5f);
        EXPECT_EQ(a.GameRestartsCount(), i);
        EXPECT_FLOAT_EQ(a.GameSecsSinceLastGameRestart(), static_cast<float>(gameLengths[i]));
        EXPECT_EQ(a.WatchedAdsCountSinceGameRestart(), 1);
        EXPECT_FLOAT_EQ(a.DonatedUsdSinceGameRestart(), 2.5f);

        // The values of the ending game are read before this call, which clears them. The lifetime
        // totals go on, reaching 3 ads and 7.5 dollars after the last round.
        a.SetNewGameRestart();
        EXPECT_EQ(a.WatchedAdsCountSinceGameRestart(), 0);
        EXPECT_FLOAT_EQ(a.DonatedUsdSinceGameRestart(), 0);
        EXPECT_EQ(a.WatchedAdsCountTotal(), i + 1);
        EXPECT_FLOAT_EQ(a.DonatedUsdTotal(), 2.5f * static_cast<float>(i + 1));

        contexts.Models().Game.emplace();  // the new game
        Rebuild();
    }
    EXPECT_EQ(Service().GameRestartsCount(), 3);
    EXPECT_FLOAT_EQ(Service().GameSecsSinceLastGameRestart(), 0);
}

}  // namespace
}  // namespace tapcast::features::test
