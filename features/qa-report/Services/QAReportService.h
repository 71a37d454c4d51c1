#pragma once
// The counters of the QA report, kept in the saved QA model. On only in test builds (the game
// settings' IsQA): off, it drops a loaded QA model so the next save holds none, and every
// operation is then a logic error (the report system never calls it).
//
// The per-area counters belong to ReportArea and restart at ResetArea; the totals and the
// per-placement ad counts last for the whole life of the installation, across game restarts.

#include <cstdint>
#include <string_view>

#include "game/shell/models/ModelQA.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/ETaskType.h"

namespace tapcast::features {

class AreaService;

// Every scalar counter of the QA model, with its type.
#define TAPCAST_QA_SCALAR_COUNTERS(X)                                                                               \
    X(int32_t, ReportArea)                                                                                          \
    X(int32_t, GiftsCountArea) X(int32_t, GiftsCountTotal) X(int32_t, SubsRewardCountArea)                        \
    X(int32_t, SubsRewardCountTotal) X(int32_t, GoldSpentArea) X(int32_t, GoldSpentTotal)                         \
    X(int32_t, GoldEarnedArea) X(int32_t, GoldEarnedTasks) X(int32_t, GoldEarnedAds) X(int32_t, GoldEarnedBubbles)  \
    X(int32_t, GoldEarnedDonates) X(int32_t, GoldEarnedShopGifts)                                                   \
    X(float, MoneyEarnedArea) X(float, MoneyEarnedPassive) X(float, MoneyEarnedTapHold) X(float, MoneyEarnedSubs)   \
    X(float, MoneyEarnedTasks) X(float, MoneyEarnedGifts) X(float, MoneyEarnedAds) X(float, MoneyEarnedStuffsForAds) \
    X(float, MoneyEarnedBubbles) X(float, MoneyEarnedDonates) X(float, MoneyEarnedSupplies)                         \
    X(float, MoneyEarnedRelocation) X(float, MoneyEarnedShopGifts) X(float, MoneyEarnedQA)                          \
    X(int32_t, ShopGiftsMoneyCountArea) X(int32_t, ShopGiftsMoneyCountTotal) X(int32_t, ShopGiftsGoldCountArea)    \
    X(int32_t, ShopGiftsGoldCountTotal) X(int32_t, SuppliesPurchasedCountArea) X(int32_t, SuppliesForAdCountArea)  \
    X(int32_t, SuppliesPurchasedCountTotal) X(int32_t, SuppliesForAdCountTotal) X(int32_t, WatchedAdsCountArea)    \
    X(int32_t, WatchedAdsCountTotal) X(float, DonatedUsdArea) X(float, DonatedUsdTotal)                             \
    X(int32_t, MoneyBubbleCaughtAreaCount) X(int32_t, MoneyBubbleCaughtTotalCount)                                \
    X(int32_t, CompletedTasksCountArea) X(int32_t, CompletedTasksCountTotal)

class QAReportService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "QAReportService";

    explicit QAReportService(bool isReportOn) : _isReportOn(isReportOn) {}

    bool IsReportOn() const { return _isReportOn; }

    // The area that ended is over: ReportArea becomes the current area, every per-area
    // counter 0 and the four per-area maps empty.
    void ResetArea();

    void AddGiftsCount();
    void AddSubsRewardCount();
    void AddShopGiftsCount(bool isGold);
    void AddGoldSpent(int32_t count);
    void AddGoldEarned(int32_t count);
    void AddGoldEarnedTasks(int32_t count);
    void AddGoldEarnedAds(int32_t count);
    void AddGoldEarnedBubbles(int32_t count);
    void AddGoldEarnedDonates(int32_t count);
    void AddGoldEarnedShopGifts(int32_t count);
    void AddMoneyEarned(float count);
    void AddMoneyEarnedPassive(float count);
    void AddMoneyEarnedTapHold(float count);
    void AddMoneyEarnedSubs(float count);
    void AddMoneyEarnedTasks(float count);
    void AddMoneyEarnedGifts(float count);
    void AddMoneyEarnedAds(float count);
    void AddMoneyEarnedStuffsForAds(float count);
    void AddMoneyEarnedBubbles(float count);
    void AddMoneyEarnedDonates(float count);
    void AddMoneyEarnedSupplies(float count);
    void AddMoneyEarnedRelocation(float count);
    void AddMoneyEarnedShopGifts(float count);
    void AddMoneyEarnedQA(float count);
    void AddSuppliesPurchasedCount(int32_t count);
    void AddSuppliesForAdCount(int32_t count);
    void AddWatchedAd(shell::EAdId id);
    int32_t GetWatchedAdCount(shell::EAdId id) const;
    void AddDonateUsd(float count);
    void AddMoneyBubbleCaught();
    void AddCompletedTask();
    void AddTaskMoneyReward(shell::ETaskType type, float money);
    void AddTaskGoldReward(shell::ETaskType type, int32_t gold);
    void AddSuppliesDuration(shell::ESupplyId id, float duration);
    void AddSuppliesMoneyReward(shell::ESupplyId id, float money);

#define TAPCAST_QA_ACCESSORS(type, name)         \
    type name() const { return Model().name; } \
    void Set##name(type value) { Model().name = value; }
    TAPCAST_QA_SCALAR_COUNTERS(TAPCAST_QA_ACCESSORS)
#undef TAPCAST_QA_ACCESSORS

    // Every counter at once, for the report text.
    const shell::ModelQA& Counters() const { return Model(); }

    const auto& TasksMoneyRewardMap() const { return Model().TasksMoneyRewardMap; }
    const auto& TasksGoldRewardMap() const { return Model().TasksGoldRewardMap; }
    const auto& SuppliesDurationAreaMap() const { return Model().SuppliesDurationAreaMap; }
    const auto& SuppliesRewardAreaMap() const { return Model().SuppliesRewardAreaMap; }

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    // std::logic_error while the report is off (there is no model then).
    shell::ModelQA& Model() const;

    bool _isReportOn = false;
    shell::ModelsContext* _models = nullptr;
    AreaService* _areaService = nullptr;
};

}  // namespace tapcast::features
