// The ten trigger kinds in their main-group order over real services: what each kind reads,
// that a source firing later in the frame than the kind is never seen, the clocks' once-a-
// second refresh, and the composites' counting of their nested rules.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Events/DonateOfferFirstShownEvent.h"
#include "features/money/Services/MoneyService.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/triggers/Systems/TriggerClockSystems.h"
#include "features/triggers/Systems/TriggerCompositeSystems.h"
#include "features/triggers/Systems/TriggerSourceSystems.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/signals/DonateDoneEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/time/TimeService.h"
#include "tests/features/TriggersWorld.h"

namespace tapcast::features::test {
namespace {

using shell::EDonateId;
using shell::EStuffId;

// Starts from T's default fields and lets the optional callback set what a case needs. The caller
// must keep the returned pointer, because TriggersWorld::Create stores only the trigger's address.
template <class T>
std::shared_ptr<T> Rule(const std::function<void(T&)>& set = {}) {
    auto rule = std::make_shared<T>();
    if (set) set(*rule);
    return rule;
}

// One leaf kind with the source that feeds it. The expected value is a function of the world, so a
// case can read a total or a service after the source has fired.
struct SourceCase {
    const char* kind;
    std::function<std::shared_ptr<TriggerBase>()> rule;
    std::function<void(TriggersWorld&, plix::PlixSignalsContext&)> fire;
    std::function<double(TriggersWorld&)> expected;  // the progress once the source fired
};

std::vector<SourceCase> SourceCases() {
    return {
        {"AdsWatchedCount", [] { return Rule<TriggerAdWatchedCount>([](auto& t) { t.Count = 10; }); },
         [](TriggersWorld&, plix::PlixSignalsContext& s) {
             // Three videos of any placement add 3.
             for (shell::EAdId id : {shell::EAdId::AdMoney, shell::EAdId::Interstitial, shell::EAdId::AdMoney})
                 s.Get<AdWatchedEvent>().Add().Id = id;
         },
         [](TriggersWorld&) { return 3.0; }},
        {"DonatePurchased", [] { return Rule<TriggerDonatePurchased>([](auto& t) { t.Id = EDonateId::Money1A; }); },
         [](TriggersWorld&, plix::PlixSignalsContext& s) {
             s.Get<shell::DonateDoneEvent>().Add().Id = EDonateId::Welcome;
             s.Get<shell::DonateDoneEvent>().Add().Id = EDonateId::Money1A;
         },
         [](TriggersWorld&) { return 1.0; }},
        {"DonatedSum", [] { return Rule<TriggerDonatedSum>([](auto& t) { t.UsdSum = 100; }); },
         [](TriggersWorld& w, plix::PlixSignalsContext& s) {
             // The purchase flow adds to the total before it raises the event.
             w.Game().DonatedUsdTotal += 4.99;
             // The kind takes its sum from the game model, not from the event. With the test's
             // starting total of 10 the progress becomes 14.99.
             s.Get<shell::DonateDoneEvent>().Add().Id = EDonateId::Money1A;
         },
         [](TriggersWorld& w) { return w.Game().DonatedUsdTotal; }},
        {"OfferShown", [] { return Rule<TriggerOfferShown>([](auto& t) { t.Id = shell::EOfferId::DonateMoney; }); },
         [](TriggersWorld&, plix::PlixSignalsContext& s) {
             s.Get<DonateOfferFirstShownEvent>().Add().Desc = {shell::EOfferId::DonateWelcome, EDonateId::Welcome};
             s.Get<DonateOfferFirstShownEvent>().Add().Desc = {shell::EOfferId::DonateMoney, EDonateId::Money2B};
         },
         [](TriggersWorld&) { return 1.0; }},
        {"AreaProgress", [] { return Rule<TriggerAreaProgress>([](auto& t) { t.Progress = 1; }); },
         [](TriggersWorld& w, plix::PlixSignalsContext& s) {
             // A real balance change of 40 drives this case. The expected value is whatever
             // AreaService has cached after the frame, so no number of the area config is repeated
             // here.
             w.Service<MoneyService>().Change(40, false, shell::ESource::Passive, s.Get<shell::MoneyChangedEvent>());
         },
         [](TriggersWorld& w) { return static_cast<double>(w.Service<AreaService>().CachedProgress()); }},
        {"ItemUpgrade", [] { return Rule<TriggerItemUpgrade>([](auto& t) { t.StuffId = EStuffId::House; t.ItemUnlockLevel = 50; }); },
         [](TriggersWorld&, plix::PlixSignalsContext& s) {
             // The later of two purchases of the item wins.
             s.Get<StuffPurchasedEvent>().Add() = StuffPurchasedEvent{{}, EStuffId::House, 1, 7};
             s.Get<StuffPurchasedEvent>().Add() = StuffPurchasedEvent{{}, EStuffId::Car, 1, 9};
             // A 3 after a 7 shows that the value is replaced: a maximum would give 7 and a sum
             // 10. The car's 9 in between must be skipped.
             s.Get<StuffPurchasedEvent>().Add() = StuffPurchasedEvent{{}, EStuffId::House, 7, 3};
         },
         [](TriggersWorld&) { return 3.0; }},
    };
}

// Runs each case in two fresh worlds, with the producer ahead of the kinds and then behind them.
// Source events are gone by the next frame, so a kind that has already run when they are raised
// gets no second chance at them.
TEST(TriggerKindsTest, EachKindReadsItsSourceAndNeverOneFiredLaterInTheFrame) {
    for (const SourceCase& c : SourceCases())
        for (const bool producerFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.kind) + (producerFirst ? ": source before the kind" : ": source after the kind"));
            TriggersWorld world;
            bool fire = false;
            auto producer = [&](plix::PlixSignalsContext& s) {
                if (fire) c.fire(world, s);
            };
            if (producerFirst) world.PlaceProducer(producer);
            // Placing a producer switches off the default set in Start, so the kinds must be
            // placed by hand. Placing order is running order.
            world.PlaceAllKinds();
            if (!producerFirst) world.PlaceProducer(producer);
            world.Start();
            world.Game().DonatedUsdTotal = 10;
            const std::shared_ptr<TriggerBase> rule = c.rule();
            world.Frame(TriggersWorld::Create(1, *rule));
            // The creation frame raised this event and the next one shows it. It is 0 for the sum
            // kind too, although the total is already 10, since that kind reads the total only
            // when a donation arrives.
            EXPECT_EQ(world.Frame().Progress(1), 0.0) << "a leaf starts at 0";
            fire = true;
            world.Frame();
            fire = false;
            const double expected = c.expected(world);
            const std::optional<double> seen = world.Frame().Progress(1);
            if (producerFirst) {
                EXPECT_GT(expected, 0);
                EXPECT_EQ(seen, expected);
            } else {
                EXPECT_EQ(seen, std::nullopt);
                EXPECT_EQ(world.Frame().Progress(1), std::nullopt);
            }
        }
}

// A frame is 1/32 s, which a double holds exactly, so frame counts convert to seconds without
// rounding: 32 frames are one second.
TEST(TriggerKindsTest, ClocksRefreshOnceASecondAndAtOnceAfterAQuietSpell) {
    TriggersWorld world;
    world.Start();
    shell::TimeService& time = world.Service<shell::TimeService>();
    world.Game().RealSecsFromGameStart = 500;
    world.Game().GameSecsFromAreaStart = 20;
    TriggerRealSecs real;
    // A target of 1,000,000 s is far beyond the starting 500 s plus the hour added below, so
    // neither rule completes and both keep reporting.
    real.Secs = 1e6f;
    TriggerAreaSecs area;
    area.Secs = 1e6f;
    world.Frame([&](plix::PlixSignalsContext& s) {
        TriggersWorld::Create(1, real)(s);
        TriggersWorld::Create(2, area)(s);
    });
    // Read before another Frame moves the clocks, so this is the time the kind saw on creation.
    // The area clock below is read one frame later, hence the kDelta taken off.
    const double realAtCreation = time.RealSecsFromGameStart();
    const TriggersFrame& first = world.Frame();
    EXPECT_EQ(first.Progress(1), realAtCreation) << "no rule of its kind was live: the clock is read in the creation frame";
    EXPECT_EQ(first.Progress(2), time.GameSecsFromAreaStart() - TriggersWorld::kDelta);

    // Two seconds of frames: one refresh a second.
    int refreshes = 0;
    for (int i = 0; i < 64; ++i)
        if (world.Frame().Progress(1)) ++refreshes;
    EXPECT_EQ(refreshes, 2);

    // Time away moves the real clock, not the area's game seconds.
    const double areaBefore = time.GameSecsFromAreaStart();
    time.AddOfflineDeltaSecs(3600);
    std::optional<double> realSeen, areaSeen;
    // 40 frames are 1.25 s, enough for one refresh of each clock wherever it stands in its second.
    // Only the first value of each is kept.
    for (int i = 0; i < 40 && !(realSeen && areaSeen); ++i) {
        const TriggersFrame& f = world.Frame();
        if (!realSeen) realSeen = f.Progress(1);
        if (!areaSeen) areaSeen = f.Progress(2);
    }
    ASSERT_TRUE(realSeen && areaSeen);
    EXPECT_GT(*realSeen, realAtCreation + 3600);
    EXPECT_LT(*areaSeen, areaBefore + 2);

    // The rules go; after a quiet spell a new one takes the clock at once.
    world.Frame([](plix::PlixSignalsContext& s) {
        TriggersWorld::Remove(1)(s);
        TriggersWorld::Remove(2)(s);
    });
    // 48 frames are 1.5 s without a live clock rule, longer than the refresh period. Rule 3 must
    // then report the time of its creation frame instead of waiting for a tick.
    for (int i = 0; i < 48; ++i) world.Frame();
    world.Frame(TriggersWorld::Create(3, real));
    const double now = time.RealSecsFromGameStart();
    EXPECT_EQ(world.Frame().Progress(3), now);
}

// ---- composites ----

std::shared_ptr<ConfigTrigger> AdsAsset(int count) {
    auto asset = std::make_shared<ConfigTriggerAdWatchedCount>();
    asset->_trigger.Count = count;
    return asset;
}

std::shared_ptr<ConfigTrigger> BoughtAsset(EDonateId id) {
    auto asset = std::make_shared<ConfigTriggerDonatePurchased>();
    asset->_trigger.Id = id;
    return asset;
}

void Ads(plix::PlixSignalsContext& s) { s.Get<AdWatchedEvent>().Add().Id = shell::EAdId::AdGold; }

// Gives each test a fresh world with the default kinds. The accessors reach the live rules inside
// a system, which change during the run, while a TriggersFrame shows trigger events one frame
// after they were raised.
class TriggerCompositesTest : public ::testing::Test {
protected:
    void SetUp() override { world.Start(); }

    TriggerAndSystem& And() { return world.System<TriggerAndSystem>(); }
    TriggerOrSystem& Or() { return world.System<TriggerOrSystem>(); }
    TriggerAdWatchedCountSystem& AdsKind() { return world.System<TriggerAdWatchedCountSystem>(); }

    TriggersWorld world;
};

TEST_F(TriggerCompositesTest, AnAndOfTwoCompletesInTheFrameItsSecondChangeArrives) {
    TriggerAnd both;
    both._configs = {AdsAsset(1), BoughtAsset(EDonateId::Money1A)};
    world.Frame(TriggersWorld::Create(100, both));
    EXPECT_EQ(AdsKind().Datas.Count(), 0) << "And adds its nested creates for the next frame";
    // The two nested rules took tokens 0 and 1, which leaves 2 as the next.
    EXPECT_EQ(world.Game().TriggerNextToken, 2) << "nested tokens come from the saved counter";
    world.Frame();
    ASSERT_EQ(AdsKind().Datas.Count(), 1);
    EXPECT_EQ(AdsKind().Datas[0].Token, 0);
    EXPECT_EQ(AdsKind().Datas[0].DebugInfo, "sub of 100");

    world.Frame(Ads);  // the first nested rule holds
    // The ad kind runs after And in the group, so And hears of the first success only in this
    // frame and then stands at 1 of 2.
    world.Frame();
    ASSERT_EQ(And().Datas.Count(), 1);
    EXPECT_EQ(And().Datas[0].CurrProgress, 1);
    world.Frame([](plix::PlixSignalsContext& s) { s.Get<shell::DonateDoneEvent>().Add().Id = EDonateId::Money1A; });
    // This refers to the world's single frame record, so it must be read before the next Frame
    // call overwrites it.
    const TriggersFrame& second = world.Frame();
    EXPECT_EQ(And().Datas.Count(), 0) << "done in the frame the second change arrived";
    EXPECT_FALSE(second.IsDone(100));
    EXPECT_TRUE(world.Frame().IsDone(100)) << "and read a frame later";
}

TEST_F(TriggerCompositesTest, OrStartsItsNestedRulesInTheSameFrame) {
    TriggerOr either;
    // One video satisfies the count of 1 and leaves the other rule at 1 of 2. Or hears of the
    // success in the next frame, and its done event shows in the one after.
    either._configs = {AdsAsset(1), AdsAsset(2)};
    world.Frame(TriggersWorld::Create(200, either));
    EXPECT_EQ(AdsKind().Datas.Count(), 2) << "the kinds after Or take its nested creates that frame";
    world.Frame(Ads);
    world.Frame();
    EXPECT_TRUE(world.Frame().IsDone(200));
}

// With no nested rules And has nothing to wait for and completes in its creation frame. Or needs
// one success, which cannot come, so it stays live.
TEST_F(TriggerCompositesTest, EmptyAndHoldsAtOnceEmptyOrNever) {
    TriggerAnd noneAnd;
    TriggerOr noneOr;
    world.Frame([&](plix::PlixSignalsContext& s) {
        TriggersWorld::Create(300, noneAnd)(s);
        TriggersWorld::Create(301, noneOr)(s);
    });
    EXPECT_TRUE(world.Frame().IsDone(300));
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(world.Frame().IsDone(301));
    EXPECT_EQ(Or().Datas.Count(), 1);
}

TEST_F(TriggerCompositesTest, ANestedRuleAlreadyTrueAtItsFirstEvaluationCounts) {
    TriggerAnd both;
    // A count of 0 is reached without a video, so no source event drives these rules and their
    // first evaluation alone must tell And.
    both._configs = {AdsAsset(0), AdsAsset(0)};
    world.Frame(TriggersWorld::Create(400, both));
    world.Frame();  // the nested rules are made and hold at once
    world.Frame();  // their changes (from empty to true) reach the And
    EXPECT_TRUE(world.Frame().IsDone(400));
}

TEST_F(TriggerCompositesTest, ADuplicateOwnerTokenIsLoggedAndTheRestOfTheFrameRuns) {
    TriggerAnd first, second;
    TriggerOr third, fourth;
    TriggerItemUpgrade item;
    item.ItemUnlockLevel = 3;
    // The leaf's command comes last to show that a dropped duplicate stops neither the commands
    // behind it nor the systems after And and Or.
    const TriggersFrame& f = world.Frame([&](plix::PlixSignalsContext& s) {
        TriggersWorld::Create(500, first)(s);
        TriggersWorld::Create(500, second)(s);
        TriggersWorld::Create(501, third)(s);
        TriggersWorld::Create(501, fourth)(s);
        TriggersWorld::Create(502, item)(s);
    });
    EXPECT_EQ(f.Lines(plix::ELogType::Error),
              (std::vector<std::string>{"TriggerAnd with this token already exists: 500 (test), dropped",
                                        "TriggerOr with this token already exists: 501 (test), dropped"}));
    EXPECT_EQ(world.Signals().Get<TriggerCreateCmd>().Count(), 0);
    EXPECT_EQ(world.System<TriggerItemUpgradeSystem>().Datas.Count(), 1);
    EXPECT_EQ(Or().Datas.Count(), 1);
    EXPECT_TRUE(world.Frame().IsDone(500));
    EXPECT_TRUE(world.Frame().done.empty()) << "one And, one done event";
}

// The nested rules hold tokens 0 and 1 with counts of 2 and 3. One video before the removal and
// two after it complete token 0 first and then token 1.
TEST_F(TriggerCompositesTest, ARemovedOrLeavesItsNestedRulesLive) {
    TriggerOr either;
    either._configs = {AdsAsset(2), AdsAsset(3)};
    world.Frame(TriggersWorld::Create(600, either));
    world.Frame(Ads);
    world.Frame(TriggersWorld::Remove(600));
    EXPECT_EQ(Or().Datas.Count(), 0);
    EXPECT_EQ(AdsKind().Datas.Count(), 2);
    std::vector<std::int32_t> done;
    // The frames without videos let the last done event come through, since it shows only after
    // the frame that raised it.
    for (int i = 0; i < 4; ++i)
        for (const TriggerDoneEvent& e : world.Frame(i < 2 ? TriggersWorld::Produce(Ads) : TriggersWorld::Produce()).done)
            done.push_back(e.Token);
    EXPECT_EQ(done, (std::vector<std::int32_t>{0, 1})) << "the nested rules settle; their owner is gone";
}

}  // namespace
}  // namespace tapcast::features::test
