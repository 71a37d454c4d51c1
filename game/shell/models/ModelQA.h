/*
 * Groups the report's counters into one record that can be copied, compared and stored as JSON.
 * Numbers start at zero and maps start empty, so a new ModelQA is a blank report. The small
 * structs are values of the insertion-ordered maps, and their own equality and field lists let the
 * whole record be compared and stored. Nothing here updates or cross-checks the counters, so
 * keeping related ones in step is up to the code that writes them.
 */
#pragma once

#include <cstdint>
#include <map>

#include "game/shell/models/ESupplyId.h"
#include "game/shell/models/InsertionOrderMap.h"
#include "game/shell/models/RecordJson.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/ETaskType.h"

namespace tapcast::shell {

// Both members start at zero, so raising Count by 1 for a new key gives 1: the map's operator[]
// adds a zeroed entry first.
struct TasksMoneyData {
    int32_t Count = 0;
    float Money = 0;

    friend bool operator==(const TasksMoneyData&, const TasksMoneyData&) = default;
};

// Gold is a whole number, like the gold counters of ModelQA; the money amounts are floats.
struct TasksGoldData {
    int32_t Count = 0;
    int32_t Gold = 0;

    friend bool operator==(const TasksGoldData&, const TasksGoldData&) = default;
};

struct SuppliesRewardData {
    int32_t Count = 0;
    float Money = 0;

    friend bool operator==(const SuppliesRewardData&, const SuppliesRewardData&) = default;
};

// Counters of the QA report; the per-area ones belong to ReportArea. The four per-area maps
// keep their keys in first-added order, the order the report lists them in.
struct ModelQA {
    int32_t ReportArea = 0;
    int32_t GiftsCountArea = 0;
    int32_t GiftsCountTotal = 0;
    int32_t SubsRewardCountArea = 0;
    int32_t SubsRewardCountTotal = 0;
    int32_t GoldSpentArea = 0;
    int32_t GoldSpentTotal = 0;
    int32_t GoldEarnedArea = 0;
    int32_t GoldEarnedTasks = 0;
    int32_t GoldEarnedAds = 0;
    int32_t GoldEarnedBubbles = 0;
    int32_t GoldEarnedDonates = 0;
    int32_t GoldEarnedShopGifts = 0;
    // The money totals are floats, so large ones are approximate: from 16,777,216 on, adding 1 can
    // leave the value unchanged.
    float MoneyEarnedArea = 0;
    float MoneyEarnedPassive = 0;
    float MoneyEarnedTapHold = 0;
    float MoneyEarnedSubs = 0;
    float MoneyEarnedTasks = 0;
    float MoneyEarnedGifts = 0;
    float MoneyEarnedAds = 0;
    float MoneyEarnedStuffsForAds = 0;
    float MoneyEarnedBubbles = 0;
    float MoneyEarnedDonates = 0;
    float MoneyEarnedSupplies = 0;
    float MoneyEarnedRelocation = 0;
    float MoneyEarnedShopGifts = 0;
    float MoneyEarnedQA = 0;
    int32_t ShopGiftsMoneyCountArea = 0;
    int32_t ShopGiftsMoneyCountTotal = 0;
    int32_t ShopGiftsGoldCountArea = 0;
    int32_t ShopGiftsGoldCountTotal = 0;
    int32_t SuppliesPurchasedCountArea = 0;
    int32_t SuppliesForAdCountArea = 0;
    int32_t SuppliesPurchasedCountTotal = 0;
    int32_t SuppliesForAdCountTotal = 0;
    int32_t WatchedAdsCountArea = 0;
    int32_t WatchedAdsCountTotal = 0;
    // A std::map, so it iterates by EAdId value and not in first-added order like the maps at the
    // end of the struct.
    std::map<EAdId, int32_t> AdWatchedCountMap;
    float DonatedUsdArea = 0;
    float DonatedUsdTotal = 0;
    int32_t MoneyBubbleCaughtAreaCount = 0;
    int32_t MoneyBubbleCaughtTotalCount = 0;
    int32_t CompletedTasksCountArea = 0;
    int32_t CompletedTasksCountTotal = 0;
    // Entries live in a vector: a reference from operator[] or Find may dangle once another key is
    // added to the same map.
    InsertionOrderMap<ETaskType, TasksMoneyData> TasksMoneyRewardMap;
    InsertionOrderMap<ETaskType, TasksGoldData> TasksGoldRewardMap;
    // The value is a bare float, which starts at 0 when its key is first added.
    InsertionOrderMap<ESupplyId, float> SuppliesDurationAreaMap;
    InsertionOrderMap<ESupplyId, SuppliesRewardData> SuppliesRewardAreaMap;

    // The order of the insertion-ordered maps counts: two records with equal entries added in a
    // different order compare unequal.
    friend bool operator==(const ModelQA&, const ModelQA&) = default;
};

// These lists name the fields by hand, so a member added to a struct needs an entry in its list to
// be stored with the record.
TAPCAST_RECORD_JSON(TasksMoneyData, Count, Money)
TAPCAST_RECORD_JSON(TasksGoldData, Count, Gold)
TAPCAST_RECORD_JSON(SuppliesRewardData, Count, Money)
TAPCAST_RECORD_JSON(ModelQA, ReportArea, GiftsCountArea, GiftsCountTotal, SubsRewardCountArea, SubsRewardCountTotal,
                    GoldSpentArea, GoldSpentTotal, GoldEarnedArea, GoldEarnedTasks, GoldEarnedAds, GoldEarnedBubbles,
                    GoldEarnedDonates, GoldEarnedShopGifts, MoneyEarnedArea, MoneyEarnedPassive, MoneyEarnedTapHold,
                    MoneyEarnedSubs, MoneyEarnedTasks, MoneyEarnedGifts, MoneyEarnedAds, MoneyEarnedStuffsForAds,
                    MoneyEarnedBubbles, MoneyEarnedDonates, MoneyEarnedSupplies, MoneyEarnedRelocation,
                    MoneyEarnedShopGifts, MoneyEarnedQA, ShopGiftsMoneyCountArea, ShopGiftsMoneyCountTotal,
                    ShopGiftsGoldCountArea, ShopGiftsGoldCountTotal, SuppliesPurchasedCountArea,
                    SuppliesForAdCountArea, SuppliesPurchasedCountTotal, SuppliesForAdCountTotal, WatchedAdsCountArea,
                    WatchedAdsCountTotal, AdWatchedCountMap, DonatedUsdArea, DonatedUsdTotal,
                    MoneyBubbleCaughtAreaCount, MoneyBubbleCaughtTotalCount, CompletedTasksCountArea,
                    CompletedTasksCountTotal, TasksMoneyRewardMap, TasksGoldRewardMap, SuppliesDurationAreaMap,
                    SuppliesRewardAreaMap)

}  // namespace tapcast::shell
