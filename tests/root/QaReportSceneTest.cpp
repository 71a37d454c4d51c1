// The QA report in the game's own scene: what each frame's signals count (signals added
// between frames, as the game's systems would add them, the rest of the Main group running
// as ever), the report a relocation logs, and the release build that keeps no QA model.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/area/Services/AreaService.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/donate/Events/DonateStatusEvent.h"
#include "features/money-bubble/Events/MoneyBubbleCatchEvent.h"
#include "features/money/Services/MoneyService.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "features/qa-report/Services/QAReportService.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/supplies/Events/SupplyAppliedEvent.h"
#include "features/supplies/Events/SupplyPurchasedEvent.h"
#include "features/tasks/Events/TaskCompletedEvent.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "framework/logger/PlixLogger.h"
#include "platform/text/Numbers.h"
#include "tests/root/ShippedSceneTest.h"

namespace tapcast::root::test {
namespace {

using shell::EAdId;
using shell::ESource;
using shell::ESupplyId;
using shell::ModelQA;

// Tests the QA counters in a launched game scene: a test adds signals, steps a frame and compares
// the counters before and after. Launching also subscribes to the logger, so a report written at a
// relocation lands in a list that the tests read back as text. The list belongs to the fixture and
// survives a second launch in the same test, while the subscription is renewed. Relocate and
// Restart take the game through its own console and screens, so they need a launched scene. Tests
// that launch twice call TearDown by hand in between.
class QaReportSceneTest : public ShippedSceneTest {
public:
    // The rows' steps reach the fixture through a reference.
    using ShippedSceneTest::Signals;
    using ShippedSceneTest::Step;

    // Launches with the Debug preset, under which the tests expect the QA model to exist and the
    // report to be on. A launch with default options gives neither, which the last test relies on.
    void LaunchDebug() {
        LaunchOptions options;
        options.preset = ESettingsPreset::Debug;
        Launch(std::move(options));
    }
    features::QAReportService& Qa() const { return Service<features::QAReportService>(); }
    // The whole texts logged under QaReport since the launch (the crash breadcrumbs keep only
    // the head of a long entry).
    std::vector<std::string> Reports() const { return reports; }
    // A test may call this itself before a second launch, and the test framework calls it again at
    // the end; zeroing the id makes the second call skip the unsubscription. The handler captures
    // this fixture, so it has to be gone before the fixture is.
    void TearDown() override {
        if (logId != 0) plix::PlixLogger::EvLog.Unsubscribe(logId);
        logId = 0;
        ShippedSceneTest::TearDown();
    }
    // Hides the base method of the same name to add the log subscription. It is made after the
    // base launch returns, so entries logged during the launch itself are not collected.
    void Launch(LaunchOptions options = {}) {
        ShippedSceneTest::Launch(std::move(options));
        // Without this, a second launch with no TearDown in between would leave two handlers and
        // store each report twice.
        if (logId != 0) plix::PlixLogger::EvLog.Unsubscribe(logId);
        logId = plix::PlixLogger::EvLog.Subscribe([this](const plix::LogItem& item) {
            // The tag is matched by its end, so a prefix before QaReport is accepted.
            if (item.Tag.ends_with("QaReport") && item.Type == plix::ELogType::Info) reports.push_back(item.Msg);
        });
    }

    // Adds the event that says a reward was applied, with no call here that pays it out, so a row
    // can combine reward, source, offer and ad freely. An empty offer or ad means that the event
    // names none.
    void AddReward(std::shared_ptr<const shell::IRewardFixed> reward, ESource source, std::optional<shell::EOfferId> offer,
                   std::optional<EAdId> ad) {
        auto& e = Signals().Get<features::RewardAppliedEvent>().Add();
        e.Reward = std::move(reward);
        e.Source = source;
        e.SourceOfferId = offer;
        e.SourceAdId = ad;
    }
    // A negative delta stands for gold spent. The balance is not changed here; the counters are
    // fed by the event alone.
    void AddGold(int delta, ESource source) {
        auto& e = Signals().Get<shell::GoldChangedEvent>().Add();
        e.Delta = delta;
        e.Source = source;
    }
    void AddMoney(float delta, ESource source) {
        auto& e = Signals().Get<shell::MoneyChangedEvent>().Add();
        e.Delta = delta;
        e.Source = source;
    }
    // Buys the current area out with money of no source (which never reaches a named row) and
    // relocates through the console, to the frames after the relocation.
    void Relocate() {
        auto& area = Service<features::AreaService>();
        const int from = area.Area();
        Service<features::MoneyService>().Change(1e15f, false, ESource::None, Signals().Get<shell::MoneyChangedEvent>());
        Step(1);
        // One click may not buy all that is left, so it repeats until the relocation opens. The
        // bound of 200 turns purchases that stop advancing into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 200 && !area.IsRelocAvailable(); ++i) {
            ClickConsole("Actions", "Purchase all stuffs tier");
            Step(2);
        }
        // A failed assertion returns from this helper alone and the caller runs on. Callers must
        // check the outcome: the row loop asks HasFatalFailure, the other test compares the area
        // or the number of reports.
        ASSERT_TRUE(area.IsRelocAvailable());
        // A shown screen (the last relocation's reward, a race offer) would hold the relocation back.
        for (int i = 0; i < 4 && !Service<shell::ScreensService>().ShownScreenType().IsNull(); ++i) CloseAnyScreen();
        ClickConsole("Actions", "Next area");
        // From area 1 on the move waits its minutes first.
        ASSERT_TRUE(StepUntil([&] { return Service<features::AreaService>().Area() == from + 1; }, 60 * 60 * 3));
        // Gives the systems that react to the new area two frames, so that the report and the
        // fresh counters can be read on return.
        Step(2);
    }
    // The game's restart from the console, through its message to the new game.
    void Restart() {
        ClickConsole("Actions", "Restart");
        auto& narrative = launch->ui->Get<features::UiNarrativeScreen>();
        ASSERT_TRUE(StepUntil([&] { return narrative.IsMessageShown() && narrative.IsNextButtonShown(); }, 60 * 5));
        // IsInited can still be true for the old game right after the click, so the new game is
        // recognised by a clock that has fallen below this value.
        const double secs = Game().GameSecsFromGameStart;
        narrative._nextButton.Require().OnClick().Invoke();
        ASSERT_TRUE(StepUntil([&] { return launch->startup->IsInited() && Game().GameSecsFromGameStart < secs; }, 60 * 10));
        ASSERT_TRUE(StepUntil([&] { return launch->startup->IsInited(); }, 60 * 10));
        Step(2);
    }

    std::vector<std::string> reports;
    std::uint64_t logId = 0;
};

// Money that no named source took (passive income and the rest go on while the rows run).
float UnnamedMoney(const ModelQA& q) {
    // Income that has its own counter cancels out here: passive income during a frame raises both
    // the total and MoneyEarnedPassive. What is left grows by money such as offline income. The
    // terms are floats, so a comparison needs a tolerance.
    return q.MoneyEarnedArea - (q.MoneyEarnedPassive + q.MoneyEarnedTapHold + q.MoneyEarnedSubs + q.MoneyEarnedTasks +
                                q.MoneyEarnedGifts + q.MoneyEarnedAds + q.MoneyEarnedStuffsForAds + q.MoneyEarnedBubbles +
                                q.MoneyEarnedDonates + q.MoneyEarnedSupplies + q.MoneyEarnedRelocation +
                                q.MoneyEarnedShopGifts + q.MoneyEarnedQA);
}
int UnnamedGold(const ModelQA& q) {
    // The same difference in whole numbers, so it can be compared exactly. With 12 from the race,
    // 5 from a task and 7 from a bubble the total rises by 24, the named sources by 12 and this by
    // 12.
    return q.GoldEarnedArea -
           (q.GoldEarnedTasks + q.GoldEarnedAds + q.GoldEarnedBubbles + q.GoldEarnedDonates + q.GoldEarnedShopGifts);
}

// Runs the rows one after another in a single game, so counters carry over and a row is judged
// against a copy taken before it. The order matters: the check for exactly one watched golden
// bubble ad relies on no earlier row adding one, and the relocations come last because they start
// the area counters anew.
TEST_F(QaReportSceneTest, EachSignalCountsByItsRule) {
    LaunchDebug();
    ASSERT_TRUE(Qa().IsReportOn());
    const auto supply = [](int count) {
        auto r = std::make_shared<shell::RewardSupplyFixed>();
        r->Id = ESupplyId::Fireboost;
        r->Count = count;
        return r;
    };
    const auto gold = [](int amount) {
        auto r = std::make_shared<shell::RewardGoldFixed>();
        r->Amount = amount;
        return r;
    };
    double usd = 0;
    // The price is read from the shipped config, so the purchase row holds when the price changes.
    // Without a fallback price that row would have nothing to compare with.
    ASSERT_TRUE(Context().Configs().DonatesProducts->TryGetFallbackPriceUsd(shell::EDonateId::ShopGoldA, usd));

    struct Row {
        const char* name;
        std::function<void(QaReportSceneTest&)> add;
        std::function<void(const ModelQA& before, const ModelQA& after)> check;
    };
    const std::vector<Row> rows = {
        {"a gift that names a placement counts as a gift only",
         [&](QaReportSceneTest& t) { t.AddReward(supply(2), ESource::Gift, shell::EOfferId::Gift, EAdId::AdSupply); },
         [](const ModelQA& b, const ModelQA& a) {
             // One gift is counted although the reward holds 2 supplies: gifts count by event. The
             // ad placement in the same event must not raise the ad supplies as well.
             EXPECT_EQ(a.GiftsCountArea, b.GiftsCountArea + 1);
             EXPECT_EQ(a.GiftsCountTotal, b.GiftsCountTotal + 1);
             EXPECT_EQ(a.SuppliesForAdCountArea, b.SuppliesForAdCountArea);
         }},
        {"a supply for an ad counts its supplies",
         [&](QaReportSceneTest& t) { t.AddReward(supply(3), ESource::Ad, std::nullopt, EAdId::AdSupply); },
         [](const ModelQA& b, const ModelQA& a) {
             // Here the amount counts and not the event, so one reward of 3 supplies adds 3.
             EXPECT_EQ(a.SuppliesForAdCountArea, b.SuppliesForAdCountArea + 3);
             EXPECT_EQ(a.SuppliesForAdCountTotal, b.SuppliesForAdCountTotal + 3);
         }},
        {"an ad-for-supply reward that is no fixed supply counts nothing",
         [&](QaReportSceneTest& t) { t.AddReward(gold(5), ESource::Ad, std::nullopt, EAdId::AdSupply); },
         [](const ModelQA& b, const ModelQA& a) {
             // The placement matches, but the reward is 5 gold and has no supplies to count.
             EXPECT_EQ(a.SuppliesForAdCountTotal, b.SuppliesForAdCountTotal);
             EXPECT_EQ(a.GiftsCountTotal, b.GiftsCountTotal);
         }},
        {"shop gifts and subscriber rewards by their source",
         [&](QaReportSceneTest& t) {
             t.AddReward(gold(1), ESource::ShopGiftMoney, std::nullopt, std::nullopt);
             t.AddReward(gold(1), ESource::ShopGiftGold, std::nullopt, std::nullopt);
             t.AddReward(gold(1), ESource::ShopGiftGold, std::nullopt, std::nullopt);
             t.AddReward(gold(1), ESource::SubsStageReward, std::nullopt, std::nullopt);
         },
         [](const ModelQA& b, const ModelQA& a) {
             // The source decides and not the reward, which is 1 gold in all four events.
             EXPECT_EQ(a.ShopGiftsMoneyCountArea, b.ShopGiftsMoneyCountArea + 1);
             EXPECT_EQ(a.ShopGiftsGoldCountTotal, b.ShopGiftsGoldCountTotal + 2);
             EXPECT_EQ(a.SubsRewardCountArea, b.SubsRewardCountArea + 1);
         }},
        {"gold -30 adds 30 to both spent counters",
         [](QaReportSceneTest& t) { t.AddGold(-30, ESource::Shop); },
         [](const ModelQA& b, const ModelQA& a) {
             // Spending is kept as a positive number and is not taken off the earned total.
             EXPECT_EQ(a.GoldSpentArea, b.GoldSpentArea + 30);
             EXPECT_EQ(a.GoldSpentTotal, b.GoldSpentTotal + 30);
             EXPECT_EQ(a.GoldEarnedArea, b.GoldEarnedArea);
         }},
        {"gold by source; gold from the race reaches only the area total",
         [](QaReportSceneTest& t) {
             t.AddGold(12, ESource::Race);
             t.AddGold(5, ESource::Task);
             t.AddGold(7, ESource::MoneyBubble);
         },
         [](const ModelQA& b, const ModelQA& a) {
             EXPECT_EQ(a.GoldEarnedArea, b.GoldEarnedArea + 24);
             EXPECT_EQ(a.GoldEarnedTasks, b.GoldEarnedTasks + 5);
             EXPECT_EQ(a.GoldEarnedBubbles, b.GoldEarnedBubbles + 7);
             EXPECT_EQ(UnnamedGold(a), UnnamedGold(b) + 12);
         }},
        {"money of 0 or below counts nothing; offline income reaches only the area total",
         [](QaReportSceneTest& t) {
             t.AddMoney(0, ESource::QA);
             t.AddMoney(-5, ESource::QA);
             t.AddMoney(7, ESource::OfflineIncome);
             t.AddMoney(4, ESource::QA);
         },
         [](const ModelQA& b, const ModelQA& a) {
             // Had the -5 been added too, the counter would change by -1 instead of 4.
             EXPECT_FLOAT_EQ(a.MoneyEarnedQA, b.MoneyEarnedQA + 4);
             // The total gains 7 + 4 and the QA counter 4, which leaves 7. The tolerance grows
             // with the area total, because a small difference of large floats carries their
             // rounding.
             EXPECT_NEAR(UnnamedMoney(a), UnnamedMoney(b) + 7, 1e-3 * (1 + a.MoneyEarnedArea));
         }},
        {"bubbles, completed tasks, watched ads, supplies bought and applied, purchases",
         [](QaReportSceneTest& t) {
             t.Signals().Get<features::MoneyBubbleCatchEvent>().Add();
             t.Signals().Get<features::TaskCompletedEvent>().Add();
             t.Signals().Get<features::AdWatchedEvent>().Add().Id = EAdId::AdGoldenBubble;
             t.Signals().Get<features::SupplyPurchasedEvent>().Add().Count = 2;
             // The two applied supplies end in different maps: the timed boost adds its 90 to a
             // duration, while the rewind is counted as one reward.
             auto& timed = t.Signals().Get<features::SupplyAppliedEvent>().Add();
             timed.Id = ESupplyId::TapIncomeBoost;
             timed.Value = 90;
             auto& rewind = t.Signals().Get<features::SupplyAppliedEvent>().Add();
             rewind.Id = ESupplyId::Rewind2;
             rewind.Value = 500;
             auto& done = t.Signals().Get<features::DonateStatusEvent>().Add();
             done.Id = shell::EDonateId::ShopGoldA;
             done.Status = features::DonateStatusEvent::EStatus::Done;
             // Status stays at its default here, and such an event must not count as a purchase.
             // If it did, the USD sum would rise by twice the price.
             auto& begun = t.Signals().Get<features::DonateStatusEvent>().Add();
             begun.Id = shell::EDonateId::ShopGoldA;
         },
         [&](const ModelQA& b, const ModelQA& a) {
             EXPECT_EQ(a.MoneyBubbleCaughtAreaCount, b.MoneyBubbleCaughtAreaCount + 1);
             // The rows before may complete the game's own tasks in the same frame.
             EXPECT_GE(a.CompletedTasksCountTotal, b.CompletedTasksCountTotal + 1);
             EXPECT_EQ(a.WatchedAdsCountArea, b.WatchedAdsCountArea + 1);
             EXPECT_EQ(a.AdWatchedCountMap.at(EAdId::AdGoldenBubble), 1);
             EXPECT_EQ(a.SuppliesPurchasedCountArea, b.SuppliesPurchasedCountArea + 2);
             // Find gives null when the supply has no entry; the assertion leaves the check before
             // the pointer is dereferenced.
             ASSERT_NE(a.SuppliesDurationAreaMap.Find(ESupplyId::TapIncomeBoost), nullptr);
             EXPECT_FLOAT_EQ(*a.SuppliesDurationAreaMap.Find(ESupplyId::TapIncomeBoost), 90);
             ASSERT_NE(a.SuppliesRewardAreaMap.Find(ESupplyId::Rewind2), nullptr);
             EXPECT_EQ(a.SuppliesRewardAreaMap.Find(ESupplyId::Rewind2)->Count, 1);
             EXPECT_FLOAT_EQ(a.DonatedUsdArea, b.DonatedUsdArea + static_cast<float>(usd));
         }},
        {"two relocations in a run give two log entries, each of its own area",
         [](QaReportSceneTest& t) {
             EXPECT_TRUE(t.Reports().empty()) << "a report without a relocation";
             t.Relocate();
             t.Relocate();
         },
         [&](const ModelQA&, const ModelQA& a) {
             const std::vector<std::string> reports = Reports();
             ASSERT_EQ(reports.size(), 2u);
             EXPECT_TRUE(reports[0].starts_with("Отчет по району 0\n")) << reports[0];
             EXPECT_TRUE(reports[1].starts_with("Отчет по району 1\n")) << reports[1];
             EXPECT_EQ(a.ReportArea, 2);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // This has to be a copy, since the live counters change during the step.
        const ModelQA before = Qa().Counters();
        row.add(*this);
        if (HasFatalFailure()) return;
        // One frame takes in the added signals. The relocation row has already stepped its own
        // frames by now.
        Step(1);
        row.check(before, Qa().Counters());
    }
}

// Builds up a known amount of QA money in area 0 and looks for it in the report's text. A restart
// then shows that the counts of the old game do not reach the new one, although the totals do.
TEST_F(QaReportSceneTest, ARelocationLogsTheReportOfTheAreaThatEnded) {
    LaunchDebug();
    ASSERT_TRUE(Context().Models().QA);
    EXPECT_EQ(Qa().ReportArea(), 0);
    auto& area = Service<features::AreaService>();
    const float price = area.GetTotalMoneyInArea(0);
    ClickConsole("Actions", "+Money [0.5]");
    Step(1);
    ClickConsole("Actions", "+Money [0.5]");
    Step(1);
    Relocate();
    ASSERT_EQ(area.Area(), 1);

    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("Отчет по району 0\n")) << reports[0];
    // The terms are added in floats in the order the game receives them: two console clicks of
    // half the price, then the whole price from "Next area". The money of no source that Relocate
    // adds is not part of the sum.
    const std::string qaRow = "\nQA - " + platform::Numbers::ToString(price * 0.5f + price * 0.5f + price) + ", ";
    EXPECT_NE(reports[0].find(qaRow), std::string::npos) << qaRow << " in\n" << reports[0];
    EXPECT_TRUE(reports[0].ends_with("\n------------------------"));
    // The new area counts from nothing.
    EXPECT_EQ(Qa().ReportArea(), 1);
    EXPECT_EQ(Qa().MoneyEarnedQA(), 0);
    EXPECT_GT(Qa().Counters().MoneyEarnedArea, -1);

    // QA money in area 1, then a restart: the new game's first relocation reports its own area 0
    // alone, the old game's area 1 nowhere.
    ClickConsole("Actions", "+Money [0.5]");
    Step(1);
    // Without QA money here, the zero expected after the restart would prove nothing.
    ASSERT_GT(Qa().MoneyEarnedQA(), 0);
    const int adsTotal = Qa().Counters().WatchedAdsCountTotal;
    Restart();
    ASSERT_EQ(Service<features::AreaService>().Area(), 0);
    EXPECT_EQ(Qa().ReportArea(), 0);
    EXPECT_EQ(Qa().MoneyEarnedQA(), 0);
    Relocate();
    const std::vector<std::string> after = Reports();
    // The list keeps the first report through the restart, so the new game's report is its second
    // entry.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(after[1].starts_with("Отчет по району 0\n")) << after[1];
    // The new game's own QA money alone: the whole price of its area 0 that "Next area" adds.
    const std::string newQaRow = "\nQA - " + platform::Numbers::ToString(price) + ", ";
    EXPECT_NE(after[1].find(newQaRow), std::string::npos) << newQaRow << " in\n" << after[1];
    EXPECT_GE(Qa().Counters().WatchedAdsCountTotal, adsTotal) << "the totals stay";
}

// Plants a report area ahead of the game's own, saves, and launches again on the same folder. The
// mismatch makes the area's counts and maps start again, while the totals are kept.
TEST_F(QaReportSceneTest, TheModelIsSavedAndAnAreaBehindItsReportAreaStartsAfresh) {
    LaunchDebug();
    ASSERT_TRUE(Context().Models().QA);
    EXPECT_EQ(Qa().ReportArea(), Game().Area);
    // As a restart leaves it: the counts of a later area of the game before.
    Qa().SetReportArea(Game().Area + 3);
    Qa().AddGoldSpent(40);
    Qa().AddTaskGoldReward(shell::ETaskType::GetGold, 9);
    launch->host.Pause(true);  // saves
    // Ends the first scene by hand. The save folder has to outlive this call, since the second
    // launch opens it again.
    TearDown();

    LaunchOptions options;
    options.preset = ESettingsPreset::Debug;
    options.folder = dir.path();
    Launch(std::move(options));
    ASSERT_TRUE(Context().Models().QA);
    // No frame is stepped before these checks, so the reset must be complete when the launch
    // returns.
    EXPECT_EQ(Qa().ReportArea(), Game().Area);
    EXPECT_EQ(Qa().GoldSpentArea(), 0);
    EXPECT_EQ(Qa().GoldSpentTotal(), 40);
    EXPECT_TRUE(Qa().TasksGoldRewardMap().empty());
}

// Saves a game that has a QA model, then opens it without the Debug preset: the model must be gone
// after loading and must not come back with a later signal.
TEST_F(QaReportSceneTest, TheReleaseBuildDropsTheQaModel) {
    LaunchDebug();
    ASSERT_TRUE(Context().Models().QA);
    launch->host.Pause(true);
    TearDown();

    LaunchOptions options;
    options.folder = dir.path();
    Launch(std::move(options));
    EXPECT_FALSE(Qa().IsReportOn());
    EXPECT_FALSE(Context().Models().QA);
    // A debug launch would count this money. Two frames later there must still be no model to hold
    // it.
    Signals().Get<shell::MoneyChangedEvent>().Add().Delta = 10;
    Step(2);
    EXPECT_FALSE(Context().Models().QA);
    // The list spans both launches, so the debug run before must have logged no report either.
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace tapcast::root::test
