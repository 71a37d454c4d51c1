// The monetisation reports in the game's own Main group over the shipped data: signals are
// added between frames as the QA console adds them, and each case reads the lines the SDK
// stand-in wrote to its events file and the saved analytics counters.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/ad-multi-rv/Events/AdMultiRvAdReadyEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRefreshedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRewardTakenEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRewardUnlockedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvStartedEvent.h"
#include "features/ad-no-ads-inter/Events/AdNoAdsInterProgressEvent.h"
#include "features/ad-no-ads-inter/Events/AdNoAdsInterTimeoutEvent.h"
#include "features/ad-offers-core/Events/AdOfferDeniedEvent.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ad-stuff/Events/AdStuffAppliedEvent.h"
#include "features/ad-stuff/Events/AdStuffStartedEvent.h"
#include "features/ad-stuff/Events/AdStuffTimeoutEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/boosters-shop/Events/BoostersShopTabShownEvent.h"
#include "features/donate-offers-core/Events/DonateOfferFirstShownEvent.h"
#include "features/donate-offers-core/Events/DonateOfferScreenShownEvent.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/donate/Events/DonateStatusEvent.h"
#include "features/gold/Events/PiggyPurchasedEvent.h"
#include "features/money-bubble/Events/MoneyBubbleCatchEvent.h"
#include "features/money-bubble/Events/MoneyBubbleMissEvent.h"
#include "features/money-bubble/Events/MoneyBubbleSpawnEvent.h"
#include "features/offline-income/Events/OfflineIncomeResultEvent.h"
#include "features/promo/Events/PromoResultEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/short-offers/Events/ShortOfferCreatedEvent.h"
#include "features/short-offers/Events/ShortOfferTimeoutEvent.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/ModelAnalytics.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/screens/ScreenType.h"
#include "tests/root/AnalyticsEventsSupport.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::features {
// Declarations are enough for these screens: the tests pass them as template arguments to
// ScreenShown and create no object of them.
class UiAreaScreen;
class UiSettingsScreen;
class UiDonateShopScreen;
class UiNoAdsFullScreen;
class UiNoAdsInterScreen;
class UiOfflineIncomeScreen;
class UiPromoScreen;
}  // namespace tapcast::features

namespace tapcast::root::test {
namespace {

using plix::PlixSignalsContext;
using shell::EAdId;
using shell::EOfferId;
using Add = std::function<void(PlixSignalsContext&)>;

// One frame's signals, and the events of those names it must send, in order.
struct Frame {
    // Runs against the signals context ahead of the frame's step, so what it adds is there when
    // that step is played.
    Add add;
    // Compared as a whole list, so order, repeats and parameter text all count. An empty list is a
    // check too: none of the case's named events may appear in that frame. Events with other names
    // are ignored.
    std::vector<std::string> sent;  // "name {params}"
};

// A script for Play. Its frames run one after another on the same game, so counts and "first"
// flags carry over from frame to frame, and inserting or moving a frame changes what the later
// ones must send.
struct Case {
    const char* name;
    std::vector<std::string> names;  // the events the case reads
    std::vector<Frame> frames;
};

// gtest builds a new fixture object for each test, so every test drives its own harness. Within
// one test the state stays, and a second Play continues from the counters the first one left.
class AnalyticsOffersReportsTest : public ::testing::Test {
protected:
    // The start-up switch has to be over before a case begins, because each case counts single
    // steps and expects the reports of the Main group in them.
    void SetUp() override {
        game.Start();
        game.RunUntilStartupSwitchEnded();
        events = std::make_unique<AnalyticsEventsReader>(game.Sdk().EventsFile());
    }

    // Runs the frames of the case one by one, each against what it must send.
    void Play(const Case& c) {
        SCOPED_TRACE(c.name);
        // Frames are numbered from 0 in a failure's trace: "frame 5" of the bubbles case is its
        // first refusal.
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            // Lines written before this frame, by the start-up or by direct steps between two Play
            // calls, must not be taken for this frame's reports.
            events->Skip();
            game.Add(c.frames[i].add);
            // Exactly one step: a report that came a frame late would be missing here and skipped
            // at the start of the next round.
            game.Step();
            std::vector<std::string> sent;
            // Events keep the order in which the reader returns them; the names of the case only
            // filter. A name listed twice in a case would put its events into the list twice.
            for (const SentEvent& e : events->Next())
                for (const std::string& n : c.names)
                    if (e.name == n) sent.push_back(e.name + " " + e.params);
            // EXPECT rather than ASSERT lets the remaining frames run after a mismatch. Since they
            // share counters, the first failing frame is the one to look at.
            EXPECT_EQ(sent, c.frames[i].sent);
        }
    }
    // Returns the live model and not a copy, so the value read is the one at the time of the call.
    // A test that needs an earlier value stores it first.
    shell::ModelAnalytics& Counters() { return *game.Models().Analytics; }

    // Declared before the reader, so it is destroyed after it.
    IdleLoopHarness game;
    // A pointer because the reader is built in SetUp, from the path that the started game gives,
    // and not together with the fixture.
    std::unique_ptr<AnalyticsEventsReader> events;
};

// Adds the shown signal with nothing but the screen's type filled in, so a report that names a
// product for it must get the product from the type alone.
template <class TScreen>
Add ScreenShown() {
    return [](PlixSignalsContext& s) { s.Get<shell::ScreenShownEvent>().Add().ScreenType = shell::ScreenType::Of<TScreen>(); };
}
// For signals whose mere presence is reported: the entry keeps its default field values.
template <class T>
Add One() {
    return [](PlixSignalsContext& s) { s.Get<T>().Add(); };
}
// One helper for both ends of a short offer's life: created is expected to be reported as "shown",
// a timeout as "missed".
Add Offer(EOfferId id, bool created) {
    return [id, created](PlixSignalsContext& s) {
        if (created) s.Get<features::ShortOfferCreatedEvent>().Add().Id = id;
        else s.Get<features::ShortOfferTimeoutEvent>().Add().Id = id;
    };
}
Add Denied(EOfferId id) {
    return [id](PlixSignalsContext& s) { s.Get<features::AdOfferDeniedEvent>().Add().Id = id; };
}
// Builds the reward signal that the reports read as an acceptance. Without a reward given it puts
// in an empty money reward, so the signal's Reward is never null. Passing nullopt as the ad leaves
// the source to be told from the offer id or from ESource, as the golden bubble frames do.
Add Applied(std::optional<EAdId> ad, std::optional<EOfferId> offer = std::nullopt, shell::ESource source = shell::ESource::Ad,
            std::shared_ptr<const shell::IRewardFixed> reward = nullptr) {
    // Captures by copy, since the function runs after Applied has returned; the copied shared
    // pointer also keeps the reward alive until then.
    return [=](PlixSignalsContext& s) {
        auto& e = s.Get<features::RewardAppliedEvent>().Add();
        e.Source = source;
        e.SourceAdId = ad;
        e.SourceOfferId = offer;
        e.Reward = reward ? reward : std::make_shared<shell::RewardMoneyFixed>();
    };
}
// A kind outside 0 to 2 adds no signal, and a frame built from it would expect nothing for the
// wrong reason.
Add Bubble(int kind, features::EBubbleType type) {  // 0 spawn, 1 miss, 2 catch
    return [=](PlixSignalsContext& s) {
        if (kind == 0) s.Get<features::MoneyBubbleSpawnEvent>().Add().BubbleType = type;
        if (kind == 1) s.Get<features::MoneyBubbleMissEvent>().Add().BubbleType = type;
        if (kind == 2) s.Get<features::MoneyBubbleCatchEvent>().Add().BubbleType = type;
    };
}
// Puts two sets of signals into the same frame, a's before b's. Across different signal types the
// order of adding does not set the order of the reports; the AdMultiRv frame below shows this.
Add Both(Add a, Add b) {
    return [=](PlixSignalsContext& s) {
        a(s);
        b(s);
    };
}

// Spells out the whole parameter text, key order included. The default -1 is itself sent, for
// actions that carry no counts: AdOffer("AdMoney", "shown") ends in
// "count_of_accepted":-1,"denies_before":-1. The golden bubble differs and sends real counts with
// each of its actions, hence the explicit zeros there.
std::string AdOffer(const char* kind, const char* action, int accepted = -1, int denies = -1) {
    return "ad_offer {\"offer\":\"" + std::string(kind) + "\",\"action\":\"" + action + "\",\"count_of_accepted\":" +
           std::to_string(accepted) + ",\"denies_before\":" + std::to_string(denies) + "}";
}

// Regular bubbles send no offer when they appear or are missed; golden ones do. Two refusals raise
// denies_before to 1 and then 2, and the acceptance after them reports 1 and 0, as the refusals
// are cleared before the report is built. For AdMoney in the next test the same sequence reports 1
// and 2.
TEST_F(AnalyticsOffersReportsTest, TheGoldenBubbleReportsItsOfferAndEveryCatchIsCounted) {
    using features::EBubbleType;
    Play({"bubbles",
          {"ad_offer", "bubble_caught", "golden_bubble_caught"},
          {
              {Bubble(0, EBubbleType::Regular), {}},
              {Bubble(0, EBubbleType::Golden), {AdOffer("AdGoldenBubble", "first_shown", 0, 0), AdOffer("AdGoldenBubble", "shown", 0, 0)}},
              {Bubble(0, EBubbleType::Golden), {AdOffer("AdGoldenBubble", "shown", 0, 0)}},
              {Bubble(1, EBubbleType::Golden), {AdOffer("AdGoldenBubble", "missed", 0, 0)}},
              {Bubble(1, EBubbleType::Regular), {}},
              {Denied(EOfferId::AdMoneyBubbleGold), {AdOffer("AdGoldenBubble", "canceled", 0, 1)}},
              {Denied(EOfferId::AdMoneyBubbleGold), {AdOffer("AdGoldenBubble", "canceled", 0, 2)}},
              // The acceptance reads both counts after it: the refusals are back to 0.
              {Applied(std::nullopt, std::nullopt, shell::ESource::MoneyBubbleGold),
               {AdOffer("AdGoldenBubble", "first_accepted", 1, 0), AdOffer("AdGoldenBubble", "accepted", 1, 0)}},
              {Applied(std::nullopt, std::nullopt, shell::ESource::MoneyBubbleGold), {AdOffer("AdGoldenBubble", "accepted", 2, 0)}},
              {Bubble(2, EBubbleType::Regular), {"bubble_caught {\"total_count\":1}"}},
              {Both(Bubble(2, EBubbleType::Golden), Bubble(2, EBubbleType::Regular)),
               {"golden_bubble_caught {\"total_count\":1}", "bubble_caught {\"total_count\":2}"}},
          }});
    // The two golden spawns. The "first_shown" sent along with the first of them does not count as
    // another showing, and the regular spawn does not count either.
    EXPECT_EQ(Counters().OffersTotalShownCount, 2);
    // The two rewards with the MoneyBubbleGold source; "first_accepted" adds nothing of its own.
    EXPECT_EQ(Counters().OffersTotalAcceptedCount, 2);
    // The two regular catches. The golden catch in the last frame has its own counter and leaves
    // this one alone.
    EXPECT_EQ(Counters().MoneyBubblesCaughtCount, 2);
    EXPECT_EQ(Counters().GoldenBubblesCaughtCount, 1);
}

// Here an acceptance reports the refusals that came before it and then clears them: two refusals
// of AdMoney give 1 and 2 on the first acceptance, and 2 and 0 on the second. The "canceled" lines
// still send -1 for both counts although the refusal is being counted. Each offer kind has its own
// first flags and counts, so the order of the frames matters.
TEST_F(AnalyticsOffersReportsTest, AdOffersReportShowsRefusalsAcceptancesAndTheFireboostGift) {
    Play({"ad offers",
          {"ad_offer"},
          {
              {Offer(EOfferId::AdMoney, true), {AdOffer("AdMoney", "first_shown"), AdOffer("AdMoney", "shown")}},
              {Offer(EOfferId::AdMoney, true), {AdOffer("AdMoney", "shown")}},
              {Offer(EOfferId::AdMoney, false), {AdOffer("AdMoney", "missed")}},
              {Denied(EOfferId::AdMoney), {AdOffer("AdMoney", "canceled")}},
              {Denied(EOfferId::AdMoney), {AdOffer("AdMoney", "canceled")}},
              {Applied(EAdId::AdMoney), {AdOffer("AdMoney", "first_accepted", 1, 2), AdOffer("AdMoney", "accepted", 1, 2)}},
              {Applied(EAdId::AdMoney), {AdOffer("AdMoney", "accepted", 2, 0)}},
              // Fireboost: the gift until its first acceptance, which sets the flag.
              {Offer(EOfferId::AdFireboost, true), {AdOffer("FireboostGift", "first_shown"), AdOffer("FireboostGift", "shown")}},
              {Denied(EOfferId::AdFireboost), {AdOffer("FireboostGift", "canceled")}},
              {Applied(EAdId::AdFireboost),
               {AdOffer("FireboostGift", "first_accepted", 1, 1), AdOffer("FireboostGift", "accepted", 1, 1)}},
              {Offer(EOfferId::AdFireboost, true), {AdOffer("AdFireboost", "first_shown"), AdOffer("AdFireboost", "shown")}},
              {Applied(EAdId::AdFireboost), {AdOffer("AdFireboost", "first_accepted", 1, 0), AdOffer("AdFireboost", "accepted", 1, 0)}},
              // Ids without a kind are not reported; a reward with the gift's offer id is.
              {Both(Offer(EOfferId::AdPassiveBoost, true), Denied(EOfferId::AdTapBoost)), {}},
              {Applied(EAdId::AdPassiveBoost), {}},
              {Applied(EAdId::AdPassiveBoost, EOfferId::Gift), {AdOffer("Gift", "first_accepted", 1, 0), AdOffer("Gift", "accepted", 1, 0)}},
              // One report per pool, however many entries.
              {Both(One<features::AdStuffStartedEvent>(), One<features::AdStuffStartedEvent>()),
               {AdOffer("AdStuff", "first_shown"), AdOffer("AdStuff", "shown")}},
              {Both(One<features::AdStuffAppliedEvent>(), One<features::AdStuffTimeoutEvent>()),
               {AdOffer("AdStuff", "first_accepted", 1, 0), AdOffer("AdStuff", "accepted", 1, 0), AdOffer("AdStuff", "missed")}},
              {Both(One<features::AdNoAdsInterProgressEvent>(), One<features::AdNoAdsInterTimeoutEvent>()),
               {AdOffer("AdNoAdsInter", "first_accepted", 1, 0), AdOffer("AdNoAdsInter", "accepted", 1, 0),
                AdOffer("AdNoAdsInter", "refreshed")}},
              {[](PlixSignalsContext& s) {
                   // Added in roughly the reverse of the expected order: the refreshed signal goes
                   // in first and its report comes last. This pins the order of the reports to the
                   // code that sends them and not to the order of adding.
                   s.Get<features::AdMultiRvRefreshedEvent>().Add();
                   // The index does not show in the "reward_taken" report; a value other than zero
                   // makes sure of that.
                   s.Get<features::AdMultiRvRewardTakenEvent>().Add().RewardIdx = 2;
                   s.Get<features::AdMultiRvRewardUnlockedEvent>().Add();
                   s.Get<features::AdMultiRvAdReadyEvent>().Add();
                   s.Get<features::AdMultiRvStartedEvent>().Add();
               },
               {AdOffer("AdMultiRv", "first_shown"), AdOffer("AdMultiRv", "shown"), AdOffer("AdMultiRv", "reward_available"),
                AdOffer("AdMultiRv", "first_accepted", 1, 0), AdOffer("AdMultiRv", "accepted", 1, 0),
                AdOffer("AdMultiRv", "reward_taken"), AdOffer("AdMultiRv", "refreshed")}},
          }});
    EXPECT_TRUE(Counters().IsFireboostGiftReported);
    // Both acceptances came from the same ad id, AdFireboost. The first was counted under the gift
    // and the second under the plain offer, so each stands at 1 and not one of them at 2.
    EXPECT_EQ(Counters().OffersAcceptsCountMap.at(shell::EAdOfferType::FireboostGift), 1);
    EXPECT_EQ(Counters().OffersAcceptsCountMap.at(shell::EAdOfferType::AdFireboost), 1);
    // It stood at 2 before the first acceptance, which reported it and set it back.
    EXPECT_EQ(Counters().OffersDeniesBeforeAcceptMap.at(shell::EAdOfferType::AdMoney), 0);
}

// Supply ads are counted from the applied reward, other ads from their watched signal. Were both
// signals counted for a supply ad, one video would raise the total by two.
TEST_F(AnalyticsOffersReportsTest, ASupplyAdIsCountedOnceFromItsRewardAndTicketsOnSupplyAdsCountNothing) {
    auto supply = std::make_shared<shell::RewardSupplyFixed>();
    supply->Id = shell::ESupplyId::Fireboost;
    supply->Count = 1;
    // Chosen so that they can be recognised in the ticket report: currentBalance 4 and gainedTotal
    // 9. The signal alone spends no ticket, so the balance is still 4 when it is reported.
    game.Game().AdSkipTicket = 4;
    game.Game().AdSkipTicketTotalGained = 9;
    // total_count runs over all placements, which is why the interstitial after two supply ads
    // reports 3. The supply fields follow the type of the reward: the same ad with a money reward
    // reports "none" and 0.
    Play({"ads",
          {"ad_watched", "adSkipTicket_used"},
          {
              {Applied(EAdId::AdSupply, std::nullopt, shell::ESource::Ad, supply),
               {"ad_watched {\"ad\":\"AdSupply\",\"total_count\":1,\"area\":1,\"supply\":\"Fireboost\",\"count_of_supply\":1}"}},
              {Applied(EAdId::AdSupply, std::nullopt, shell::ESource::Ad, std::make_shared<shell::RewardMoneyFixed>()),
               {"ad_watched {\"ad\":\"AdSupply\",\"total_count\":2,\"area\":1,\"supply\":\"none\",\"count_of_supply\":0}"}},
              {[](PlixSignalsContext& s) { s.Get<features::AdWatchedEvent>().Add().Id = EAdId::Interstitial; },
               {"ad_watched {\"ad\":\"Interstitial\",\"total_count\":3,\"area\":1,\"supply\":\"none\",\"count_of_supply\":0}"}},
              {[](PlixSignalsContext& s) { s.Get<features::AdSkipTicketUsedEvent>().Add().Id = EAdId::AdMoney; },
               {"adSkipTicket_used {\"ad\":\"AdMoney\",\"usedTotal\":1,\"area\":1,\"currentBalance\":4,\"isUsed\":1,\"gainedTotal\":9}"}},
          }});
    // Two supply rewards and one interstitial; the ticket used for AdMoney is not a watched ad.
    EXPECT_EQ(Counters().AdWatchedCountTotal, 3);
    EXPECT_EQ(Counters().AdWatchedCountMap.at(EAdId::AdSupply), 2);
    // One, although two supply ads were counted, because the second one brought money.
    EXPECT_EQ(Counters().SuppliesForAdCountMap.at(shell::ESupplyId::Fireboost), 1);
    EXPECT_EQ(Counters().AdSkipTicketUsedTotal, 1);

    // A watched supply video or a ticket spent on it is not counted in its own frame; the
    // supply offer's reward it brings, applied the next frame, is the one count.
    for (const EAdId placement : {EAdId::AdSupply}) {
        // Both ways of paying must end in the same single count, so they share the checks. The
        // state is not reset between them.
        for (const bool ticket : {false, true}) {
            SCOPED_TRACE(ticket ? "ticket" : "video");
            // Read anew in each round, as the round itself adds one: the video starts at 3 and
            // must report 4, the ticket starts at 4 and must report 5.
            const int total = Counters().AdWatchedCountTotal;
            game.Add([=](PlixSignalsContext& s) {
                if (ticket) s.Get<features::AdSkipTicketUsedEvent>().Add().Id = placement;
                else s.Get<features::AdWatchedEvent>().Add().Id = placement;
            });
            events->Skip();
            game.Step();
            EXPECT_TRUE(events->Next("ad_watched").empty());
            EXPECT_TRUE(events->Next("adSkipTicket_used").empty());
            EXPECT_EQ(Counters().AdWatchedCountTotal, total);
            // Still the 1 from the AdMoney ticket above; a ticket spent on a supply ad leaves this
            // counter as it was.
            EXPECT_EQ(Counters().AdSkipTicketUsedTotal, 1);
            // The second frame, in which the offer's reward is applied and counted.
            game.Step();
            const std::vector<SentEvent> watched = events->Next("ad_watched");
            // Stops the test here if the count is off, as the next line reads the first element.
            ASSERT_EQ(watched.size(), 1u);
            // rfind with position 0 tests for a prefix. The comma after the number keeps 4 from
            // matching 40, and the area and supply fields after it are left open.
            EXPECT_EQ(watched[0].params.rfind("{\"ad\":\"AdSupply\",\"total_count\":" + std::to_string(total + 1) + ",", 0), 0u)
                << watched[0];
        }
    }

    // With the no-ads product owned, a supply reward came without an ad.
    game.Game().IsNoAdsFullPurchased = true;
    // Stands at 5 by now: 3 from the played case, then one for the video and one for the ticket.
    const int total = Counters().AdWatchedCountTotal;
    // The same reward that was counted in the first case; the flag set above is the one
    // difference, so an empty list shows that it stops the report.
    Play({"no ads", {"ad_watched"}, {{Applied(EAdId::AdSupply, std::nullopt, shell::ESource::Ad, supply), {}}}});
    EXPECT_EQ(Counters().AdWatchedCountTotal, total);
}

TEST_F(AnalyticsOffersReportsTest, PurchasesReportTheirStatusAndDoneOnesAddTheirFallbackDollars) {
    game.Game().GameSecsFromGameStart = 150.9;  // two whole minutes
    double price = 0;
    // The price comes from the shipped configs, so a price change there does not break the test.
    // Without a price the sums below would be compared with 0 and prove nothing, hence the ASSERT.
    ASSERT_TRUE(game.Configs().DonatesProducts->TryGetFallbackPriceUsd(shell::EDonateId::ShopGoldB, price));
    // Returns a function that holds copies of both arguments, so it can run later, when the frame
    // is played.
    const auto status = [](shell::EDonateId id, features::DonateStatusEvent::EStatus st) -> Add {
        return [=](PlixSignalsContext& s) {
            auto& e = s.Get<features::DonateStatusEvent>().Add();
            e.Id = id;
            e.Status = st;
        };
    };
    using St = features::DonateStatusEvent::EStatus;
    const auto unknown = static_cast<shell::EDonateId>(99);  // a product the shipped list lacks
    Play({"purchases",
          {"donate_action", "donate_done_piggy", "donate_offer_shown"},
          {
              {status(shell::EDonateId::ShopGoldB, St::Begin),
               {"donate_action {\"product\":\"ShopGoldB\",\"action\":\"begin\",\"passed_mins\":2,\"area\":0}"}},
              {status(shell::EDonateId::ShopGoldB, St::Canceled),
               {"donate_action {\"product\":\"ShopGoldB\",\"action\":\"canceled\",\"passed_mins\":2,\"area\":0}"}},
              {status(shell::EDonateId::ShopGoldB, St::Failed),
               {"donate_action {\"product\":\"ShopGoldB\",\"action\":\"failed\",\"passed_mins\":2,\"area\":0}"}},
              {status(shell::EDonateId::ShopGoldB, St::Done),
               {"donate_action {\"product\":\"ShopGoldB\",\"action\":\"done\",\"passed_mins\":2,\"area\":0}"}},
              {[](PlixSignalsContext& s) { s.Get<features::PiggyPurchasedEvent>().Add().ContainedGold = 350; },
               {"donate_done_piggy {\"total_count\":1,\"gold_contained\":350}"}},
              {[](PlixSignalsContext& s) {
                   // An offer the first start created: area 0's special offer.
                   s.Get<features::DonateOfferFirstShownEvent>().Add().Desc = {EOfferId::DonateSpecial, shell::EDonateId::Special1};
               },
               {"donate_offer_shown {\"product\":\"Special1\"}"}},
          }});
    // One price after four statuses of the same product: begin, canceled and failed add no
    // dollars. The counter is compared as a float, so the double from the configs is narrowed
    // first.
    EXPECT_FLOAT_EQ(Counters().DonatedUsdTotal, static_cast<float>(price));
    // Equal to the total because the game is not restarted between the purchase and this check.
    EXPECT_FLOAT_EQ(Counters().DonatedUsdSinceGameRestart, static_cast<float>(price));
    EXPECT_EQ(Counters().PiggyPurchasesCount, 1);

    // Stepped by hand and not through Play, because Play compares whole lines and this check
    // leaves open how a product outside the list is written.
    game.Add(status(unknown, St::Done));
    game.Step();
    const std::vector<SentEvent> done = events->Next("donate_action");
    ASSERT_EQ(done.size(), 1u);
    // The purchase is still reported; the missing price only keeps it out of the dollar sums.
    EXPECT_NE(done[0].params.find("\"action\":\"done\""), std::string::npos) << done[0];
    EXPECT_FLOAT_EQ(Counters().DonatedUsdTotal, static_cast<float>(price)) << "a product without a price added dollars";
}

// The offline income and promo screens report "shown" through events of their own. As
// "screen_opened" is among the names read, the exact lists also prove that these two screens do
// not send it.
TEST_F(AnalyticsOffersReportsTest, ScreensOfflineChoicesAndThePromoAreReportedByType) {
    const auto tab = [](bool supplies) -> Add {
        return [=](PlixSignalsContext& s) { s.Get<features::BoostersShopTabShownEvent>().Add().IsSupplies = supplies; };
    };
    // The results map to the button texts of the report: AdMult to "pressed_x2", NoMult to
    // "pressed_x1" and DynamicMult to "pressed_x4".
    const auto offline = [](features::OfflineIncomeResultEvent::EResult r) -> Add {
        return [=](PlixSignalsContext& s) { s.Get<features::OfflineIncomeResultEvent>().Add().Result = r; };
    };
    using R = features::OfflineIncomeResultEvent::EResult;
    const auto promo = [](bool accepted) -> Add {
        return [=](PlixSignalsContext& s) { s.Get<features::PromoResultEvent>().Add().IsAccepted = accepted; };
    };
    // Builds the full line; screens that sell nothing are expected to send the word "none" as
    // their product, not an empty text.
    const auto opened = [](const char* type, const char* product) {
        return "screen_opened {\"type\":\"" + std::string(type) + "\",\"product\":\"" + product + "\"}";
    };
    Play({"screens",
          {"screen_opened", "offline_screen_action", "promo_van"},
          {
              {ScreenShown<features::UiAreaScreen>(), {opened("area", "none")}},
              {ScreenShown<features::UiSettingsScreen>(), {opened("settings", "none")}},
              {ScreenShown<features::UiDonateShopScreen>(), {opened("donates", "none")}},
              {ScreenShown<features::UiNoAdsFullScreen>(), {opened("offer", "NoAdsFullNew")}},
              {ScreenShown<features::UiNoAdsInterScreen>(), {opened("offer", "NoAdsInterNew")}},
              {[](PlixSignalsContext& s) {
                   // This offer screen gets its product from the signal's description, whereas the
                   // two no-ads screens above are told by their screen type.
                   s.Get<features::DonateOfferScreenShownEvent>().Add().Desc = {EOfferId::DonateWelcome, shell::EDonateId::Welcome};
               },
               {opened("offer", "Welcome")}},
              {tab(true), {opened("supplies", "none")}},
              {tab(false), {opened("upgrades", "none")}},
              {Both(ScreenShown<features::UiOfflineIncomeScreen>(), offline(R::AdMult)),
               {"offline_screen_action {\"action\":\"shown\"}", "offline_screen_action {\"action\":\"pressed_x2\"}"}},
              // With no screen up after the offline income screen, the no-ads offer opens by itself.
              {offline(R::NoMult), {"offline_screen_action {\"action\":\"pressed_x1\"}", opened("offer", "NoAdsFullNew")}},
              {offline(R::DynamicMult), {"offline_screen_action {\"action\":\"pressed_x4\"}"}},
              {Both(ScreenShown<features::UiPromoScreen>(), promo(true)), {"promo_van {\"action\":\"shown\"}", "promo_van {\"action\":\"clicked\"}"}},
              {promo(false), {"promo_van {\"action\":\"closed\"}"}},
          }});
}

// A value outside its enum throws out of the frame, with the message of its kind.
TEST(AnalyticsOffersErrorsTest, AStatusOrAnOfflineResultOutsideItsEnumThrows) {
    // The signals to add and the full text that the exception must carry; the name serves the
    // failure trace.
    struct Throwing {
        const char* name;
        Add add;
        const char* message;
    };
    const Throwing cases[] = {
        {"status 9",
         [](PlixSignalsContext& s) {
             // The product id is a valid one, so the status is the one value that can be refused.
             auto& e = s.Get<features::DonateStatusEvent>().Add();
             e.Id = shell::EDonateId::ShopGoldA;
             e.Status = static_cast<features::DonateStatusEvent::EStatus>(9);
         },
         "9 is not supported"},
        {"offline result 7",
         [](PlixSignalsContext& s) {
             // Unlike the status message, this one does not name the refused value; the two texts
             // are checked separately for that reason.
             s.Get<features::OfflineIncomeResultEvent>().Add().Result = static_cast<features::OfflineIncomeResultEvent::EResult>(7);
         },
         "Specified argument was out of the range of valid values."},
    };
    for (const Throwing& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, because the exception leaves the frame half done and a second
        // case must not run on that state.
        IdleLoopHarness fresh;
        fresh.Start();
        fresh.RunUntilStartupSwitchEnded();
        fresh.Add(c.add);
        // The try covers the step alone: an exception while starting the game or adding the signal
        // would not be caught here and would fail the test.
        try {
            fresh.Step();
            // Records the failure without throwing, so it does not land in the handler below, and
            // the next case still runs.
            ADD_FAILURE() << "nothing was thrown";
        } catch (const std::exception& e) {
            // Compares the whole message, so an unrelated exception out of the same frame does not
            // pass for the expected one.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace tapcast::root::test
