// The QA report's text over a scripted area, against expected UTF-8 files under
// tests/data/qa-report/, and the rows of an area with nothing to share.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "features/qa-report/QAReportText.h"
#include "game/shell/models/ModelQA.h"

namespace tapcast::features {
namespace {

using shell::EAdId;
using shell::ESupplyId;
using shell::ETaskType;

// Reads the expected file in binary mode, so its bytes and line ends are compared as they are on
// disk. The path starts at TAPCAST_SOURCE_DIR, or at the working directory when that is unset. A
// file that can't be opened fails the test here with its path, but the function still returns, and
// the caller then compares with an empty string.
std::string ExpectedText(const std::string& name) {
    const char* root = std::getenv("TAPCAST_SOURCE_DIR");
    const std::string path = std::string(root != nullptr ? root : ".") + "/tests/data/qa-report/" + name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every upgrade at 0 but the first passive income at 3 and the piggy capacity at 1.
constexpr std::array<int, 16> kUpgradeLvls = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Three of the four clocks carry fractions, so the expected files also pin how the report turns
// such seconds into text.
QAReportSources Sources(bool extendedShop) {
    QAReportSources s;
    s.GameSecsFromAreaStart = 125.4;
    s.GameSecsFromGameStart = 3600.7;
    s.RealSecsFromAreaStart = 130.2;
    s.RealSecsFromGameStart = 7200;
    s.UpgradeLvls = kUpgradeLvls;
    // The one source that differs between calls, so a difference between two reports of the same
    // area comes from the shop flag.
    s.UseExtendedDonateShop = extendedShop;
    s.TotalMoneyInAreaLeft = 10000;
    return s;
}

// Where a figure has both an area and a total field, the two values differ, so a report that
// swapped them would not match the expected files.
shell::ModelQA ScriptedArea() {
    shell::ModelQA q;
    q.ReportArea = 2;
    q.WatchedAdsCountArea = 3;
    q.WatchedAdsCountTotal = 10;
    // The placements add up to the area's count: 2 + 1 = 3 watched ads.
    q.AdWatchedCountMap = {{EAdId::AdGold, 2}, {EAdId::Interstitial, 1}};
    q.GoldSpentArea = 30;
    q.GoldSpentTotal = 130;
    q.DonatedUsdArea = 1.99f;
    q.DonatedUsdTotal = 6.98f;
    q.SubsRewardCountArea = 1;
    q.SubsRewardCountTotal = 4;
    q.GiftsCountArea = 2;
    q.GiftsCountTotal = 5;
    q.ShopGiftsMoneyCountArea = 1;
    q.ShopGiftsMoneyCountTotal = 3;
    q.ShopGiftsGoldCountTotal = 2;
    q.MoneyBubbleCaughtAreaCount = 7;
    q.MoneyBubbleCaughtTotalCount = 20;
    q.CompletedTasksCountArea = 4;
    q.CompletedTasksCountTotal = 9;
    // Added out of key order: the report keeps the order of adding.
    q.TasksMoneyRewardMap = {{ETaskType::SpendMoney, {1, 250}}, {ETaskType::GetMoney, {2, 750}}};
    // One gold task here and 1 + 2 money tasks above make the 4 tasks completed in the area.
    q.TasksGoldRewardMap = {{ETaskType::GetGold, {1, 30}}};
    q.SuppliesPurchasedCountArea = 2;
    q.SuppliesForAdCountArea = 1;
    q.SuppliesPurchasedCountTotal = 5;
    q.SuppliesForAdCountTotal = 3;
    q.SuppliesDurationAreaMap = {{ESupplyId::Fireboost, 125}, {ESupplyId::UnlimitedHold, 600}};
    q.SuppliesRewardAreaMap = {{ESupplyId::Rewind1, {1, 500}}};
    // The gold sources add up to the area's gold: 30 from tasks + 70 from ads = 100.
    q.GoldEarnedArea = 100;
    q.GoldEarnedTasks = 30;
    q.GoldEarnedAds = 70;
    // The four money sources add up to this total: 1000 + 500 + 250 + 250 = 2000, so their shares
    // make 100 %.
    q.MoneyEarnedArea = 2000;
    q.MoneyEarnedPassive = 1000;
    q.MoneyEarnedTapHold = 500;
    q.MoneyEarnedTasks = 250;
    q.MoneyEarnedQA = 250;
    return q;
}

std::string Report(const shell::ModelQA& qa, const QAReportSources& sources) {
    std::string out;
    qa_report::LogReport(out, qa, sources);
    return out;
}

TEST(QaReportText, ScriptedAreaAsExpectedWithTheExtendedShopOnAndOff) {
    EXPECT_EQ(Report(ScriptedArea(), Sources(true)), ExpectedText("area-extended-shop.txt"));
    EXPECT_EQ(Report(ScriptedArea(), Sources(false)), ExpectedText("area-plain-shop.txt"));
}

TEST(QaReportText, AreaWithoutTaskRewardsOrSupplyEffects) {
    const std::string text = Report(shell::ModelQA{}, Sources(false));
    // The expected piece runs on through the separator into the next heading, so a task row
    // printed between them would break the match. The total row shows 100% even though it stands
    // for 0 tasks and 0 reward.
    EXPECT_NE(text.find("\nЗадачи на деньги:\nВсего - 0, 0, 100%\nЗадачи на золото:\nВсего - 0, 0, 100%"
                        "\n------------------------\nСтатистика бустеров:"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nСтатистика бустеров:\nБустеров куплено за локацию - 0\nБустеров получено за рекламу за локацию - 0"
                        "\nБустеров куплено за всё время - 0\nБустеров получено за рекламу за всё время - 0"
                        "\n------------------------\nСтатистика дохода золота:"),
              std::string::npos)
        << text;
    // Every placement is listed, also with 0.
    EXPECT_NE(text.find("\nInterstitial - 0\n"), std::string::npos);
    // The line breaks on both sides make this a whole row: a longer name or a count such as 10
    // would not match.
    EXPECT_NE(text.find("\nAdDelayedAreaRelocate - 0\n"), std::string::npos);
}

TEST(QaReportText, SharesOverNothingAreZero) {
    shell::ModelQA q;
    // One finished task with a reward of 0 makes the section's total 0, so its share is 0 / 0 and
    // has to come out as 0.0%.
    q.TasksMoneyRewardMap = {{ETaskType::UpStuff, {1, 0}}};
    q.MoneyEarnedQA = 5;  // a source above 0 in an area whose total says 0
    const std::string text = Report(q, Sources(false));
    EXPECT_NE(text.find("\nВсего - 1, 0, 100%\nUpStuff - 1, 0, 0.0%"), std::string::npos) << text;
    EXPECT_NE(text.find("\nQA - 5, 0.0%"), std::string::npos) << text;
    EXPECT_EQ(text.find("NaN"), std::string::npos);
}

// LogReport appends to the caller's string. With 8 KiB reserved, an unchanged data pointer shows
// that the text was neither reallocated nor replaced. A report that outgrows the reserve fails
// here too.
TEST(QaReportText, AppendsWithoutGrowingARoomyText) {
    std::string out;
    out.reserve(8 * 1024);
    const char* room = out.data();
    qa_report::LogReport(out, ScriptedArea(), Sources(true));
    EXPECT_EQ(out.data(), room);
}

}  // namespace
}  // namespace tapcast::features
