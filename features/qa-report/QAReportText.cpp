/*
 * Turns the QA counters into text by appending labels and values to one growing string. LogReport
 * writes the head itself, then calls the tasks, supplies, gold and money writers in turn, and each
 * of these closes its part with the separator. Row joins a label to a number, Name prints an enum
 * value, and Share with Percent produces the guarded percentages. The model is only read and
 * nothing is kept between calls, so the order of the text is simply the order of the calls.
 */
#include "features/qa-report/QAReportText.h"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "framework/values/PlixEnum.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/EUpgradeId.h"
#include "platform/text/Numbers.h"

namespace tapcast::features::qa_report {
namespace {

using platform::Numbers;

// Begins with a line feed but does not end with one, so whatever follows has to bring its own.
constexpr std::string_view kSeparator = "\n------------------------";

// The two overloads let the templates below print either number type with one call. A double
// converts equally well to both and would not compile, so the times go through Secs.
void Put(std::string& out, int32_t value) { Numbers::Append(out, value); }
void Put(std::string& out, float value) { Numbers::Append(out, value); }

// T comes from the counter passed in, so the field's type decides which Put runs. No line feed or
// space is added here: label and suffix must carry them.
template <class T>
void Row(std::string& out, std::string_view label, T value, std::string_view suffix = {}) {
    out += label;
    Put(out, value);
    out += suffix;
}

void Secs(std::string& out, std::string_view label, double secs) {
    out += label;
    Numbers::AppendFixed(out, secs, 0);
    out += 's';
}

template <plix::ReflectedEnum E>
void Name(std::string& out, E value) {
    // A value with no declared name is printed as its number, so an id the enum does not know
    // still gets a readable row.
    if (const auto name = plix::EnumName(value)) out += *name;
    else Numbers::Append(out, static_cast<int32_t>(value));
}

// A part of a whole in percent; 0 when there is nothing to share.
float Share(float value, float whole) { return value > 0 && whole > 0 ? value / whole * 100 : 0; }

void Percent(std::string& out, float share) {
    Numbers::AppendFixed(out, share, 1);
    out += '%';
}

// "\n<name> - <count>, <amount>, <share F1>%" for each entry, after the "Всего" row.
template <class Map, class Amount>
void TaskRows(std::string& out, const Map& map, Amount amountOf) {
    // Two passes are needed because each share depends on the full sum: amounts of 30 and 10 give
    // 40 first, then shares of 75% and 25%. An empty map still yields the total row, with zeros
    // and the fixed 100%.
    int32_t count = 0;
    // decltype does not evaluate its operand, so begin() is not dereferenced even for an empty
    // map. The sum takes the amount's own type: int32_t for gold, float for money.
    decltype(amountOf(map.begin()->second)) sum{};
    for (const auto& [type, data] : map) {
        count += data.Count;
        sum += amountOf(data);
    }
    out += "\nВсего - ";
    Put(out, count);
    out += ", ";
    Put(out, sum);
    out += ", 100%";
    for (const auto& [type, data] : map) {
        out += '\n';
        Name(out, type);
        Row(out, " - ", data.Count);
        Row(out, ", ", amountOf(data));
        out += ", ";
        Percent(out, Share(static_cast<float>(amountOf(data)), static_cast<float>(sum)));
    }
}

}  // namespace

void LogReport(std::string& out, const shell::ModelQA& qa, const QAReportSources& sources) {
    Row(out, "Отчет по району ", qa.ReportArea);
    Secs(out, "\nИгровое время локации - ", sources.GameSecsFromAreaStart);
    Secs(out, "\nИгровое общее время - ", sources.GameSecsFromGameStart);
    Secs(out, "\nРеальное время локации - ", sources.RealSecsFromAreaStart);
    Secs(out, "\nРеальное общее время - ", sources.RealSecsFromGameStart);
    out += kSeparator;
    Row(out, "\nКол-во реклам за локацию - ", qa.WatchedAdsCountArea);
    Row(out, "\nКол-во реклам за всё время - ", qa.WatchedAdsCountTotal);
    // Walks the enum and not the map, so a placement without a watched ad is still listed, with 0.
    // The lookup uses find because operator[] would insert and cannot be called on a const model.
    for (const auto& entry : plix::EnumEntries<shell::EAdId>()) {  // declared in ascending order
        const auto it = qa.AdWatchedCountMap.find(entry.value);
        out += '\n';
        out += entry.name;
        Row(out, " - ", it == qa.AdWatchedCountMap.end() ? 0 : it->second);
    }
    out += kSeparator;
    Row(out, "\nЗолота потрачено на локации - ", qa.GoldSpentArea);
    Row(out, "\nЗолота потрачено за всё время - ", qa.GoldSpentTotal);
    out += kSeparator;
    Row(out, "\nЗадоначено на локации - ", qa.DonatedUsdArea, "$");
    Row(out, "\nЗадоначено за всё время - ", qa.DonatedUsdTotal, "$");
    out += kSeparator;
    Row(out, "\nНаград за подписчиков за локацию - ", qa.SubsRewardCountArea);
    Row(out, "\nНаград за подписчиков всего - ", qa.SubsRewardCountTotal);
    out += kSeparator;
    Row(out, "\nПодарков принято за локацию - ", qa.GiftsCountArea);
    Row(out, "\nПодарков принято всего - ", qa.GiftsCountTotal);
    out += kSeparator;
    // The separator belongs to the condition: without the extended shop the whole block goes, and
    // two separators do not meet.
    if (sources.UseExtendedDonateShop) {
        Row(out, "\nПодарков из шопа (деньги) принято за локацию - ", qa.ShopGiftsMoneyCountArea);
        Row(out, "\nПодарков из шопа (деньги) принято всего - ", qa.ShopGiftsMoneyCountTotal);
        Row(out, "\nПодарков из шопа (золото) принято за локацию - ", qa.ShopGiftsGoldCountArea);
        Row(out, "\nПодарков из шопа (золото) принято всего - ", qa.ShopGiftsGoldCountTotal);
        out += kSeparator;
    }
    Row(out, "\nПузырей поймано на локации - ", qa.MoneyBubbleCaughtAreaCount);
    Row(out, "\nПузырей поймано всего - ", qa.MoneyBubbleCaughtTotalCount);
    out += kSeparator;
    out += "\nУровни апгрейдов:";
    // The index is cast straight to the enum, so the span must be in id order without gaps. Its
    // length sets the number of rows; an empty span leaves only the heading.
    for (std::size_t id = 0; id < sources.UpgradeLvls.size(); ++id) {
        out += '\n';
        Name(out, static_cast<shell::EUpgradeId>(id));
        Row(out, " - ", static_cast<int32_t>(sources.UpgradeLvls[id]));
    }
    out += kSeparator;
    LogTasksStats(out, qa);
    LogSuppliesStats(out, qa, sources);
    LogGoldStats(out, qa, sources);
    LogMoneyStats(out, qa, sources);
}

void LogTasksStats(std::string& out, const shell::ModelQA& qa) {
    out += "\nСтатистика задач:";
    Row(out, "\nЗадач выполнено за локацию - ", qa.CompletedTasksCountArea);
    Row(out, "\nЗадач выполнено за всё время - ", qa.CompletedTasksCountTotal);
    out += "\nЗадачи на деньги:";
    // Both tables share TaskRows, and only the lambda that picks the amount differs. Their counts
    // come from the reward maps, so they need not add up to the completed counts above.
    TaskRows(out, qa.TasksMoneyRewardMap, [](const shell::TasksMoneyData& d) { return d.Money; });
    out += "\nЗадачи на золото:";
    TaskRows(out, qa.TasksGoldRewardMap, [](const shell::TasksGoldData& d) { return d.Gold; });
    out += kSeparator;
}

void LogSuppliesStats(std::string& out, const shell::ModelQA& qa, const QAReportSources& sources) {
    out += "\nСтатистика бустеров:";
    Row(out, "\nБустеров куплено за локацию - ", qa.SuppliesPurchasedCountArea);
    Row(out, "\nБустеров получено за рекламу за локацию - ", qa.SuppliesForAdCountArea);
    Row(out, "\nБустеров куплено за всё время - ", qa.SuppliesPurchasedCountTotal);
    Row(out, "\nБустеров получено за рекламу за всё время - ", qa.SuppliesForAdCountTotal);
    // Durations and rewards sit in separate maps that are filled independently, so a supply may
    // appear in one list, in both or in neither.
    for (const auto& [id, secs] : qa.SuppliesDurationAreaMap) {
        out += '\n';
        Name(out, id);
        out += " - ";
        Numbers::AppendFixed(out, secs / 60, 0);
        out += "m, ";
        Numbers::AppendFixed(out, std::fmod(secs, 60.0f), 0);
        out += 's';
    }
    for (const auto& [id, data] : qa.SuppliesRewardAreaMap) {
        out += '\n';
        Name(out, id);
        Row(out, " - ", data.Count);
        Row(out, ", ", data.Money, ", ");
        Percent(out, data.Money / sources.TotalMoneyInAreaLeft * 100);
    }
    out += kSeparator;
}

// Shares are measured against GoldEarnedArea, a counter of its own and not the sum of the rows, so
// the rows need not add up to 100%.
void LogGoldStats(std::string& out, const shell::ModelQA& qa, const QAReportSources& sources) {
    out += "\nСтатистика дохода золота:";
    Row(out, "\nВсего - ", qa.GoldEarnedArea, ", 100%");
    const auto row = [&](std::string_view label, int32_t value) {
        out += label;
        GetStatsStr(out, value, qa.GoldEarnedArea);
    };
    row("\nЗадачи - ", qa.GoldEarnedTasks);
    row("\nРеклама - ", qa.GoldEarnedAds);
    row("\nПузыри - ", qa.GoldEarnedBubbles);
    row("\nДонаты - ", qa.GoldEarnedDonates);
    if (sources.UseExtendedDonateShop) row("\nПодарки из шопа - ", qa.GoldEarnedShopGifts);
    out += kSeparator;
}

void LogMoneyStats(std::string& out, const shell::ModelQA& qa, const QAReportSources& sources) {
    out += "\nСтатистика дохода денег:";
    Row(out, "\nВсего - ", qa.MoneyEarnedArea, ", 100%");
    // The float parameters select the float overload of GetStatsStr. A source at 0 still gets its
    // row, with a share of 0.
    const auto row = [&](std::string_view label, float value) {
        out += label;
        GetStatsStr(out, value, qa.MoneyEarnedArea);
    };
    row("\nПассивно - ", qa.MoneyEarnedPassive);
    row("\nТапХолд - ", qa.MoneyEarnedTapHold);
    row("\nПодписчики - ", qa.MoneyEarnedSubs);
    row("\nЗадачи - ", qa.MoneyEarnedTasks);
    row("\nПодарки - ", qa.MoneyEarnedGifts);
    row("\nОфферы за рекламу - ", qa.MoneyEarnedAds);
    row("\nВещи за рекламу - ", qa.MoneyEarnedStuffsForAds);
    row("\nПузыри - ", qa.MoneyEarnedBubbles);
    row("\nДонаты - ", qa.MoneyEarnedDonates);
    row("\nРасходники - ", qa.MoneyEarnedSupplies);
    row("\nПереезд - ", qa.MoneyEarnedRelocation);
    if (sources.UseExtendedDonateShop) row("\nПодарки из шопа - ", qa.MoneyEarnedShopGifts);
    row("\nQA - ", qa.MoneyEarnedQA);
    out += kSeparator;
}

// A value of 25 against a total of 200 gives 12.5%. Both are made float before the division, since
// dividing the integers would give 0.
void GetStatsStr(std::string& out, int32_t value, int32_t areaTotal) {
    Put(out, value);
    out += ", ";
    Percent(out, Share(static_cast<float>(value), static_cast<float>(areaTotal)));
}

void GetStatsStr(std::string& out, float value, float areaTotal) {
    Put(out, value);
    out += ", ";
    Percent(out, Share(value, areaTotal));
}

}  // namespace tapcast::features::qa_report
