#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "game/shell/models/EAdOfferType.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/models/RecordJson.h"
#include "game/shell/types/EAbMode.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/ETaskType.h"

namespace tapcast::shell {

// Counters kept only for analytics events.
struct ModelAnalytics {
    std::string ReportedGameVersion;
    EAbMode ReportedAbMode{};
    int32_t SessionsCountTotal = 0;
    int32_t SessionsCountArea = 0;
    int32_t OnBoardStep = 0;
    int32_t SubsRewardsTakenCount = 0;
    float DonatedUsdSinceGameRestart = 0;
    float DonatedUsdTotal = 0;
    int32_t PiggyPurchasesCount = 0;
    int32_t TasksCompletedCountTotal = 0;
    std::map<ETaskType, int32_t> TasksCompletedCountMap;
    int32_t MoneyBubblesCaughtCount = 0;
    int32_t GoldenBubblesCaughtCount = 0;
    int32_t AdWatchedCountArea = 0;
    int32_t AdWatchedCountSinceGameRestart = 0;
    int32_t AdWatchedCountTotal = 0;
    std::map<EAdId, int32_t> AdWatchedCountMap;
    int32_t AdSkipTicketUsedTotal = 0;
    bool IsFireboostGiftReported = false;
    int32_t OffersTotalShownCount = 0;
    int32_t OffersTotalAcceptedCount = 0;
    std::map<EAdOfferType, int32_t> OffersAcceptsCountMap;
    std::map<EAdOfferType, int32_t> OffersDeniesBeforeAcceptMap;
    std::set<EAdOfferType> OffersShownAtLeastOnceMap;
    int32_t SuppliesPurchasesTotalCount = 0;
    std::map<ESupplyId, int32_t> SuppliesPurchasesCountMap;
    std::map<ESupplyId, int32_t> SuppliesForAdCountMap;
    int32_t GameRestartsCount = 0;
    float GameRestartLastTimeInGameSecs = 0;

    // Gives every collection that a save lacked a new empty one and keeps the others. The
    // collections here always exist, and reading a save leaves a missing one empty, so there
    // is nothing left to create; kept as the one place that would do it.
    void FixNulls();

    friend bool operator==(const ModelAnalytics&, const ModelAnalytics&) = default;
};

TAPCAST_RECORD_JSON(ModelAnalytics, ReportedGameVersion, ReportedAbMode, SessionsCountTotal, SessionsCountArea,
                    OnBoardStep, SubsRewardsTakenCount, DonatedUsdSinceGameRestart, DonatedUsdTotal,
                    PiggyPurchasesCount, TasksCompletedCountTotal, TasksCompletedCountMap, MoneyBubblesCaughtCount,
                    GoldenBubblesCaughtCount, AdWatchedCountArea, AdWatchedCountSinceGameRestart, AdWatchedCountTotal,
                    AdWatchedCountMap, AdSkipTicketUsedTotal, IsFireboostGiftReported, OffersTotalShownCount,
                    OffersTotalAcceptedCount, OffersAcceptsCountMap, OffersDeniesBeforeAcceptMap,
                    OffersShownAtLeastOnceMap, SuppliesPurchasesTotalCount, SuppliesPurchasesCountMap,
                    SuppliesForAdCountMap, GameRestartsCount, GameRestartLastTimeInGameSecs)

}  // namespace tapcast::shell
