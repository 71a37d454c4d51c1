/*
 * Holds the play, ad, offer, supply and restart counters of the older build as one flat record.
 * The list at the end ties the fields to the stored JSON, and after reading the struct is plain
 * data with no links between its totals and its maps. A default-built record is a valid empty one,
 * with zero counts, false flags and empty maps.
 */
#pragma once
// The analytics record of the older save layout ("ANALYTICS.kvd"). The conversion carries
// only DonatedCurrencyTotal (as the payer mark); the rest is read and dropped.

#include <cstdint>
#include <map>

#include "game/shell/models/ModelLocalNotification.h"
#include "game/shell/models/RecordJson.h"
#include "game/shell/saves/LegacyEnums.h"

namespace tapcast::shell {

struct LegacyModelAnalytics {
    float SpentSecsTotal = 0;
    float SpentSecsArea = 0;
    bool IsGameFirstLaunchDateSet = false;
    // Starts at the earliest LocalDateTime instead of being optional, so the flag above has to
    // tell whether the date means anything.
    LocalDateTime GameFirstLaunchDate = LocalDateTime::min();
    int32_t GoldSaveThreshold = 0;
    int32_t GoldSaveMinsSpent = 0;
    float GoldSaveSecsBeforeLog = 0;
    int32_t GoldPurchasedTotal = 0;
    // The payer mark is derived from this field, so it must stay in the list below even if others
    // are dropped.
    float DonatedCurrencyTotal = 0;
    float TotalAdRevenueUSD = 0;
    int32_t TasksTotalCompletedCount = 0;
    // A std::map walks its keys in number order. The key enums are read as stored, so code that
    // walks these maps should not count on each key being a named value.
    std::map<ELegacyTaskType, int32_t> TasksCompletedCountMap;
    int32_t MoneyBubblesCaughtCount = 0;
    int32_t AdWatchedCountArea = 0;
    int32_t AdWatchedCountTotal = 0;
    std::map<ELegacyAdType, int32_t> AdWatchedCountMap;
    bool IsFirstShownOfferLogged = false;
    bool IsFireboostGiftShownLogged = false;
    bool IsFireboostGiftResultLogged = false;
    int32_t OffersTotalShownCount = 0;
    int32_t OffersTotalAcceptedCount = 0;
    std::map<ELegacyOfferId, int32_t> OffersAcceptedCountMap;
    int32_t SuppliesPurchsTotalCount = 0;
    std::map<ELegacySupplyId, int32_t> SuppliesPurchsCountMap;
    std::map<ELegacySupplyId, int32_t> SuppliesForAdCountMap;
    int32_t ApmTotalTapsCount = 0;
    float ApmNextLogSecs = 0;
    int32_t FirstSessionNextStep = 0;
    bool AdjustFirstAdLogged = false;
    bool AdjustFirstDonateLogged = false;
    int32_t FirebaseAdLoggedCount = 0;
    bool FirebaseFirstDonateLogged = false;
    int32_t GameRestartsCount = 0;
    float GameRestartLastSecsSpent = 0;
    int32_t GameRestartLastAds = 0;
    float GameRestartLastDonatedDollars = 0;
    int32_t PrestigeRestartsCount = 0;
    int32_t PrestigeRestartLastAds = 0;
    float PrestigeRestartLastDonatedDollars = 0;
    // Keyed by plain integers, so it is not one of the five maps that the comment on FixNulls
    // speaks of.
    std::map<int32_t, int32_t> DummyDictIntIntForAotSupport;

    // The five enum-keyed maps always exist here and a missing one reads as empty, so there
    // is nothing to re-create; kept as the one place that would do it.
    void FixNulls();

    friend bool operator==(const LegacyModelAnalytics&, const LegacyModelAnalytics&) = default;
};

// Names every field of the struct. A new field needs an entry here too, or it keeps its default
// after reading.
TAPCAST_RECORD_JSON(LegacyModelAnalytics, SpentSecsTotal, SpentSecsArea, IsGameFirstLaunchDateSet,
                    GameFirstLaunchDate, GoldSaveThreshold, GoldSaveMinsSpent, GoldSaveSecsBeforeLog,
                    GoldPurchasedTotal, DonatedCurrencyTotal, TotalAdRevenueUSD, TasksTotalCompletedCount,
                    TasksCompletedCountMap, MoneyBubblesCaughtCount, AdWatchedCountArea, AdWatchedCountTotal,
                    AdWatchedCountMap, IsFirstShownOfferLogged, IsFireboostGiftShownLogged,
                    IsFireboostGiftResultLogged, OffersTotalShownCount, OffersTotalAcceptedCount,
                    OffersAcceptedCountMap, SuppliesPurchsTotalCount, SuppliesPurchsCountMap, SuppliesForAdCountMap,
                    ApmTotalTapsCount, ApmNextLogSecs, FirstSessionNextStep, AdjustFirstAdLogged,
                    AdjustFirstDonateLogged, FirebaseAdLoggedCount, FirebaseFirstDonateLogged, GameRestartsCount,
                    GameRestartLastSecsSpent, GameRestartLastAds, GameRestartLastDonatedDollars,
                    PrestigeRestartsCount, PrestigeRestartLastAds, PrestigeRestartLastDonatedDollars,
                    DummyDictIntIntForAotSupport)

}  // namespace tapcast::shell
