/*
 * Gathers the numbers behind the QA report by adding to counters in the shared QA model. InitImpl
 * must run first: it stores the models context and then drops, creates or keeps the model. After
 * that each operation reaches the counters through Model(), which throws when there is none. Event
 * methods usually raise an area counter and its lifetime twin together, while earnings and the
 * reward maps exist per area only. ResetArea starts the next area and leaves the lifetime values
 * alone.
 */
#include "features/qa-report/Services/QAReportService.h"

#include <stdexcept>

#include "features/area/Services/AreaService.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void QAReportService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext& services) {
    // Only the address is kept, so the context must outlive this service.
    _models = &models;
    if (!_isReportOn) {
        models.QA.reset();  // not saved again
        return;
    }
    // Fetched after the off check, so the pointer stays null while the report is off.
    _areaService = &services.GetWithLazyInit<AreaService>();
    // A new model starts at the current area and needs no reset. A loaded one is kept when its
    // area is the same or lower: saved area 3 with the game in area 4 keeps its counts, while
    // saved area 5 with the game in area 1 is reset.
    if (!models.QA) {
        models.QA.emplace().ReportArea = _areaService->Area();
        return;
    }
    // Only a game restart takes the area back: the old game's area counts are not the new one's.
    if (models.QA->ReportArea > _areaService->Area()) ResetArea();
}

// Const, yet it hands out a mutable model, because the model belongs to the context and not to
// this object. Getters and setters can therefore share it.
shell::ModelQA& QAReportService::Model() const {
    if (_models == nullptr || !_models->QA) throw std::logic_error("QAReportService has no QA model: the report is off");
    return *_models->QA;
}

// Erases the figures the report prints, so a report on the ended area has to be written before
// this call. Lifetime totals and AdWatchedCountMap are left out on purpose of the list below; a
// new per-area counter must be added to it, or it would carry over into the next area.
void QAReportService::ResetArea() {
    // Comes first so that, with the report off, the exception is thrown before the null
    // _areaService is used.
    shell::ModelQA& m = Model();
    m.ReportArea = _areaService->Area();
    m.GiftsCountArea = 0;
    m.SubsRewardCountArea = 0;
    m.GoldSpentArea = 0;
    m.GoldEarnedArea = 0;
    m.GoldEarnedTasks = 0;
    m.GoldEarnedAds = 0;
    m.GoldEarnedBubbles = 0;
    m.GoldEarnedDonates = 0;
    m.GoldEarnedShopGifts = 0;
    m.MoneyEarnedArea = 0;
    m.MoneyEarnedPassive = 0;
    m.MoneyEarnedTapHold = 0;
    m.MoneyEarnedSubs = 0;
    m.MoneyEarnedTasks = 0;
    m.MoneyEarnedGifts = 0;
    m.MoneyEarnedAds = 0;
    m.MoneyEarnedStuffsForAds = 0;
    m.MoneyEarnedBubbles = 0;
    m.MoneyEarnedDonates = 0;
    m.MoneyEarnedSupplies = 0;
    m.MoneyEarnedRelocation = 0;
    m.MoneyEarnedShopGifts = 0;
    m.MoneyEarnedQA = 0;
    m.ShopGiftsMoneyCountArea = 0;
    m.ShopGiftsGoldCountArea = 0;
    m.SuppliesPurchasedCountArea = 0;
    m.SuppliesForAdCountArea = 0;
    m.WatchedAdsCountArea = 0;
    m.DonatedUsdArea = 0;
    m.MoneyBubbleCaughtAreaCount = 0;
    m.CompletedTasksCountArea = 0;
    m.TasksMoneyRewardMap.clear();
    m.TasksGoldRewardMap.clear();
    m.SuppliesDurationAreaMap.clear();
    m.SuppliesRewardAreaMap.clear();
}

void QAReportService::AddGiftsCount() {
    ++Model().GiftsCountArea;
    ++Model().GiftsCountTotal;
}

void QAReportService::AddSubsRewardCount() {
    ++Model().SubsRewardCountArea;
    ++Model().SubsRewardCountTotal;
}

// Gold and money gifts have separate counter pairs, and one call touches a single pair.
void QAReportService::AddShopGiftsCount(bool isGold) {
    shell::ModelQA& m = Model();
    if (isGold) {
        ++m.ShopGiftsGoldCountArea;
        ++m.ShopGiftsGoldCountTotal;
    } else {
        ++m.ShopGiftsMoneyCountArea;
        ++m.ShopGiftsMoneyCountTotal;
    }
}

void QAReportService::AddGoldSpent(int32_t count) {
    Model().GoldSpentArea += count;
    Model().GoldSpentTotal += count;
}

// Raises the total alone, and the methods below raise their source alone. For 10 gold from an ad
// to show a correct share, both AddGoldEarned(10) and AddGoldEarnedAds(10) have to be called.
void QAReportService::AddGoldEarned(int32_t count) { Model().GoldEarnedArea += count; }
void QAReportService::AddGoldEarnedTasks(int32_t count) { Model().GoldEarnedTasks += count; }
void QAReportService::AddGoldEarnedAds(int32_t count) { Model().GoldEarnedAds += count; }
void QAReportService::AddGoldEarnedBubbles(int32_t count) { Model().GoldEarnedBubbles += count; }
void QAReportService::AddGoldEarnedDonates(int32_t count) { Model().GoldEarnedDonates += count; }
void QAReportService::AddGoldEarnedShopGifts(int32_t count) { Model().GoldEarnedShopGifts += count; }

// Total and sources are separate here too. The sums are floats, so a small amount added to a very
// large one can be lost to rounding.
void QAReportService::AddMoneyEarned(float count) { Model().MoneyEarnedArea += count; }
void QAReportService::AddMoneyEarnedPassive(float count) { Model().MoneyEarnedPassive += count; }
void QAReportService::AddMoneyEarnedTapHold(float count) { Model().MoneyEarnedTapHold += count; }
void QAReportService::AddMoneyEarnedSubs(float count) { Model().MoneyEarnedSubs += count; }
void QAReportService::AddMoneyEarnedTasks(float count) { Model().MoneyEarnedTasks += count; }
void QAReportService::AddMoneyEarnedGifts(float count) { Model().MoneyEarnedGifts += count; }
void QAReportService::AddMoneyEarnedAds(float count) { Model().MoneyEarnedAds += count; }
void QAReportService::AddMoneyEarnedStuffsForAds(float count) { Model().MoneyEarnedStuffsForAds += count; }
void QAReportService::AddMoneyEarnedBubbles(float count) { Model().MoneyEarnedBubbles += count; }
void QAReportService::AddMoneyEarnedDonates(float count) { Model().MoneyEarnedDonates += count; }
void QAReportService::AddMoneyEarnedSupplies(float count) { Model().MoneyEarnedSupplies += count; }
void QAReportService::AddMoneyEarnedRelocation(float count) { Model().MoneyEarnedRelocation += count; }
void QAReportService::AddMoneyEarnedShopGifts(float count) { Model().MoneyEarnedShopGifts += count; }
void QAReportService::AddMoneyEarnedQA(float count) { Model().MoneyEarnedQA += count; }

void QAReportService::AddSuppliesPurchasedCount(int32_t count) {
    Model().SuppliesPurchasedCountArea += count;
    Model().SuppliesPurchasedCountTotal += count;
}

void QAReportService::AddSuppliesForAdCount(int32_t count) {
    Model().SuppliesForAdCountArea += count;
    Model().SuppliesForAdCountTotal += count;
}

void QAReportService::AddWatchedAd(shell::EAdId id) {
    shell::ModelQA& m = Model();
    ++m.WatchedAdsCountArea;
    ++m.WatchedAdsCountTotal;
    // The first ad of a placement creates its entry at 0 before the increment.
    ++m.AdWatchedCountMap[id];
}

int32_t QAReportService::GetWatchedAdCount(shell::EAdId id) const {
    const auto& map = Model().AdWatchedCountMap;
    // Uses find so that asking about a placement without ads returns 0 and adds no entry.
    const auto it = map.find(id);
    return it == map.end() ? 0 : it->second;
}

void QAReportService::AddDonateUsd(float count) {
    Model().DonatedUsdArea += count;
    Model().DonatedUsdTotal += count;
}

void QAReportService::AddMoneyBubbleCaught() {
    ++Model().MoneyBubbleCaughtAreaCount;
    ++Model().MoneyBubbleCaughtTotalCount;
}

void QAReportService::AddCompletedTask() {
    ++Model().CompletedTasksCountArea;
    ++Model().CompletedTasksCountTotal;
}

void QAReportService::AddTaskMoneyReward(shell::ETaskType type, float money) {
    // The first reward of a type creates its entry. Rewards of 100 and 50 raise Count by 2 and
    // Money by 150; MoneyEarnedTasks and the completed task counts do not move here.
    shell::TasksMoneyData& data = Model().TasksMoneyRewardMap[type];
    ++data.Count;
    data.Money += money;
}

void QAReportService::AddTaskGoldReward(shell::ETaskType type, int32_t gold) {
    shell::TasksGoldData& data = Model().TasksGoldRewardMap[type];
    ++data.Count;
    data.Gold += gold;
}

// Durations are in seconds, as the report divides them by 60 to get minutes. Repeated uses of one
// supply add up.
void QAReportService::AddSuppliesDuration(shell::ESupplyId id, float duration) {
    Model().SuppliesDurationAreaMap[id] += duration;
}

void QAReportService::AddSuppliesMoneyReward(shell::ESupplyId id, float money) {
    shell::SuppliesRewardData& data = Model().SuppliesRewardAreaMap[id];
    ++data.Count;
    data.Money += money;
}

}  // namespace tapcast::features
