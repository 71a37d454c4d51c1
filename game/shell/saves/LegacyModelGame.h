/*
 * Gathers the older game's currencies, units, offers, timers and tutorial flags in one struct that
 * maps field by field to the stored JSON. The unit arrays use the records of LegacyModelUnits.h,
 * which in turn use the enums of LegacyEnums.h, so one read fills the whole tree. Apart from a
 * small sum for the piggy gold, the struct has no logic: ranges and links between fields are not
 * checked here and are up to the code that uses it.
 */
#pragma once
// The game record of the older save layout ("GAME.kvd"). Read once by the conversion, which
// carries part of it into ModelGame. An element of an array that the older file holds as
// null reads as an empty slot and is skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/models/RecordJson.h"
#include "game/shell/saves/LegacyModelUnits.h"

namespace tapcast::shell {

struct LegacyModelGame {
    // Single precision, so large sums are rounded: 16777217 cannot be held and becomes 16777216.
    float Money = 0;
    int32_t Gold = 0;
    float Subs = 0;
    // A stored 2 is therefore stage 3 in ModelGame.
    int32_t SubsStage = 0;  // counted from 0 here, from 1 in ModelGame
    int32_t GoldGainedOnArea = 0;
    bool StuffsPurchaseModeBulk = false;
    // An empty slot keeps its place, so an array of a unit, a null and a unit gives size 3 with
    // slot 1 empty. Test a slot before using it, and do not take the size as the number of units.
    // The other optional arrays below work the same way.
    std::vector<std::optional<LegacyModelStuff>> Stuffs;
    std::vector<std::optional<LegacyModelUpgrade>> Upgrades;
    std::vector<std::optional<LegacyModelSupply>> Supplies;
    std::vector<std::optional<LegacyModelBoost>> Boosts;
    int32_t Area = 0;
    int32_t AreaCurrPurchsCount = 0;
    bool AreaRewardGiven = false;
    std::vector<std::optional<LegacyModelTask>> Tasks;
    // A plain array despite its name, as is TasksRepeatsMap: the position is the key. Its integers
    // have no empty state, so a null element is not provided for as it is in Tasks.
    std::vector<int32_t> TasksLvlsMap;
    std::vector<int32_t> TasksRepeatsMap;
    bool IsFireboostGiftActivated = false;
    float FireboostGiftNextSecs = 0;
    int32_t AdInterWatchedCountTotal = 0;
    float StuffPurchaseForAdSecsBeforeNext = 0;
    int32_t NoAdsCumulativeWatchedCount = 0;
    float NoAdsCumulativeActiveSecsLeft = 0;
    float ProgressiveRewardSecsLeft = 0;
    int32_t ProgressiveRewardUnlockedCount = 0;
    int32_t ProgressiveRewardLastArea = 0;
    int32_t PiggyGoldPure = 0;
    int32_t PiggyGoldBonus = 0;
    // Stored beside the pure gold but not enforced by this struct.
    int32_t PiggyGoldPureMax = 0;
    int32_t PiggyNumber = 0;
    std::vector<std::optional<LegacyModelDonateOffer>> DonateOffers;
    bool IsNoAdsInterPurchased = false;
    float NoAdsFullOfferSecsLeft = 0;
    bool IsNoAdsFullShown = false;
    bool IsNoAdsFullPurchased = false;
    bool IsNoAdsFullPriceRotation = false;
    bool IsBoostForeverPurchased = false;
    bool IsShopGiftMoneyReady = false;
    bool IsShopGiftGoldReady = false;
    float ShopGiftMoneyCdSecs = 0;
    float ShopGiftGoldCdSecs = 0;
    float StarterPackSecsLeft = 0;
    bool StarterPackShowed = false;
    int32_t CurrentWelcomeOfferArea = 0;
    bool IsCurrentWelcomeOfferAreaShowed = false;
    float WelcomeOfferSecsLeft = 0;
    int32_t StoryNextId = 0;
    int32_t EventNextId = 0;
    float EventLastTime = 0;
    int32_t Prestige = 0;
    int32_t PrestigeRestartMaxArea = 0;
    int32_t PrestigeNextOfferIndex = 0;
    float PrestigeRestartMaxAreaProgress = 0;
    int32_t AdsLimitCount = 0;
    // Whole seconds, unlike the float timers around it, so a fraction cannot be kept here.
    int32_t AdsLimitSecsBeforeNew = 0;
    bool IsRated = false;
    int32_t RateNextArea = 0;
    bool TutorialHoldFirstShowFlag = false;
    int32_t TutorialHoldPurchasesCount = 0;
    bool TutorialHoldSecsFromStartFlag = false;
    bool TutorialHoldSecsToPurchaseFlag = false;
    bool TutorialBotPanelShowFlag = false;
    int32_t TutorialAllWasPurchasedCount = 0;
    bool TutorialStuffUpDone = false;
    bool TutorialUpgradeUpDone = false;
    bool TutorialUpgradeUpGiftSent = false;
    bool TutorialLongBoostDone = false;
    bool TutorialTasksDone = false;
    bool TutorialPrestigeDone = false;
    bool TutorialStuffsBulkSwitchDone = false;
    std::string DeviceId;
    bool SavesFlag = false;
    int32_t RfaRewardSetId = 0;
    int32_t RfaCountRewardsUnlocked = 0;
    float RfaRewardSecsLeft = 0;
    float RfaRefreshSecsLeft = 0;
    // A vector of bool packs its elements, so they cannot be bound to a bool reference or pointer.
    // Its length is not tied to RfaCachedRewards here; check both before using one index for the
    // two.
    std::vector<bool> RfaRewardsTakenStatus;
    std::vector<float> RfaCachedRewards;
    bool IsTobrinCartoonVideoPromoFirstShown = false;
    bool IsTobrinCartoonVideoPromoShowed = false;

    // Worked out on each call and not stored, so it cannot drift from its two parts: 40 pure and
    // 10 bonus give 50. PiggyGoldPureMax is not applied, and the sum must fit in an int32_t.
    int32_t PiggyGoldTotal() const { return PiggyGoldPure + PiggyGoldBonus; }

    // Compares the arrays slot by slot: two empty slots are equal, an empty and a filled one are
    // not.
    friend bool operator==(const LegacyModelGame&, const LegacyModelGame&) = default;
};

// Names every field of the struct, so a record written and read back loses only what the unit
// records themselves leave unstored. PiggyGoldTotal is a method and has no entry.
TAPCAST_RECORD_JSON(LegacyModelGame, Money, Gold, Subs, SubsStage, GoldGainedOnArea, StuffsPurchaseModeBulk, Stuffs,
                    Upgrades, Supplies, Boosts, Area, AreaCurrPurchsCount, AreaRewardGiven, Tasks, TasksLvlsMap,
                    TasksRepeatsMap, IsFireboostGiftActivated, FireboostGiftNextSecs, AdInterWatchedCountTotal,
                    StuffPurchaseForAdSecsBeforeNext, NoAdsCumulativeWatchedCount, NoAdsCumulativeActiveSecsLeft,
                    ProgressiveRewardSecsLeft, ProgressiveRewardUnlockedCount, ProgressiveRewardLastArea,
                    PiggyGoldPure, PiggyGoldBonus, PiggyGoldPureMax, PiggyNumber, DonateOffers,
                    IsNoAdsInterPurchased, NoAdsFullOfferSecsLeft, IsNoAdsFullShown, IsNoAdsFullPurchased,
                    IsNoAdsFullPriceRotation, IsBoostForeverPurchased, IsShopGiftMoneyReady, IsShopGiftGoldReady,
                    ShopGiftMoneyCdSecs, ShopGiftGoldCdSecs, StarterPackSecsLeft, StarterPackShowed,
                    CurrentWelcomeOfferArea, IsCurrentWelcomeOfferAreaShowed, WelcomeOfferSecsLeft, StoryNextId,
                    EventNextId, EventLastTime, Prestige, PrestigeRestartMaxArea, PrestigeNextOfferIndex,
                    PrestigeRestartMaxAreaProgress, AdsLimitCount, AdsLimitSecsBeforeNew, IsRated, RateNextArea,
                    TutorialHoldFirstShowFlag, TutorialHoldPurchasesCount, TutorialHoldSecsFromStartFlag,
                    TutorialHoldSecsToPurchaseFlag, TutorialBotPanelShowFlag, TutorialAllWasPurchasedCount,
                    TutorialStuffUpDone, TutorialUpgradeUpDone, TutorialUpgradeUpGiftSent, TutorialLongBoostDone,
                    TutorialTasksDone, TutorialPrestigeDone, TutorialStuffsBulkSwitchDone, DeviceId, SavesFlag,
                    RfaRewardSetId, RfaCountRewardsUnlocked, RfaRewardSecsLeft, RfaRefreshSecsLeft,
                    RfaRewardsTakenStatus, RfaCachedRewards, IsTobrinCartoonVideoPromoFirstShown,
                    IsTobrinCartoonVideoPromoShowed)

}  // namespace tapcast::shell
