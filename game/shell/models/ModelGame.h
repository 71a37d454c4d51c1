#pragma once
// The persisted state of the game. Owning services fill the parts a new state lacks when
// they are initialised; a new ModelGame holds only zeros and empty parts.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "framework/values/SafeEnum.h"
#include "game/shell/models/BotDifficulty.h"
#include "game/shell/models/ERaceState.h"
#include "game/shell/models/ModelAdMultiRv.h"
#include "game/shell/models/ModelDonateOffer.h"
#include "game/shell/models/ModelLocalNotification.h"
#include "game/shell/models/ModelRace.h"
#include "game/shell/models/ModelStreamerCompetition.h"
#include "game/shell/models/ModelStuff.h"
#include "game/shell/models/ModelSupply.h"
#include "game/shell/models/ModelTask.h"
#include "game/shell/models/ModelTrigger.h"
#include "game/shell/models/ModelUpgrade.h"
#include "game/shell/models/RecordJson.h"
#include "game/shell/types/EAbMode.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::shell {

struct ModelGame {
    EAbMode AbMode{};
    // The clocks are doubles: a float stops advancing by a 60 fps frame after a few days.
    double GameSecsFromGameStart = 0;
    double GameSecsFromAreaStart = 0;
    double RealSecsFromGameStart = 0;
    double RealSecsFromAreaStart = 0;
    float Money = 0;
    int32_t Gold = 0;
    int32_t AdSkipTicket = 0;
    int32_t AdSkipTicketTotalGained = 0;
    float Subs = 0;
    int32_t SubsStage = 0;
    bool IsStuffsPurchaseBulkMode = false;
    std::vector<ModelStuff> Stuffs;                                // by EStuffId
    std::vector<ModelStuffDelayedUpgrade> StuffDelayedUpgrades;    // by EStuffId
    std::vector<ModelUpgrade> Upgrades;                            // by EUpgradeId
    std::vector<ModelSupply> Supplies;                             // by ESupplyId
    int32_t Area = 0;
    bool IsRelocateRewardGiven = false;
    int32_t CurrentRelocateDuration = 0;
    int32_t CurrentRelocateTimer = 0;
    int32_t RelocateRVs = 0;
    // The relocation's charge is taken and its free raises are not all applied yet; a start
    // that finds it set raises the items again without charging.
    bool IsRelocationInProgress = false;
    std::vector<std::optional<ModelTask>> Tasks;  // the slots; an empty slot holds no task
    std::vector<int32_t> TasksLvlsMap;            // by ETaskType
    std::vector<int32_t> TasksRepeatsMap;         // by ETaskType
    bool IsFireboostGiftActivated = false;
    float FireboostSecsLeft = 0;
    float FireboostMult = 0;
    float AdPassiveBoostSecsLeft = 0;
    float AdTapBoostSecsLeft = 0;
    int32_t AdMoneyDeniesCount = 0;
    int32_t AdGoldDeniesCount = 0;
    float AdProgressiveRewardSecsLeft = 0;
    int32_t AdProgressiveRewardUnlockedCount = 0;
    int32_t AdProgressiveRewardLastArea = 0;
    std::optional<ModelAdMultiRv> AdMultiRv;
    int32_t AdNoInterAdsCumulativeProgress = 0;
    float AdNoAdsCumulativeActiveSecsLeft = 0;
    int32_t AdInterWatchedCountTotal = 0;
    float LastAdGameTime = 0;
    std::vector<plix::SafeEnum<EDonateId>> DonatesPurchased;  // one entry per purchase
    double DonatedUsdTotal = 0;
    int32_t PiggyGoldBase = 0;
    int32_t PiggyNumber = 0;
    // The active purchase offers; nothing until the first offers are filled (a new game, a
    // save whose offers a patch dropped), while a saved empty list means there are none.
    std::optional<std::vector<ModelDonateOffer>> DonateOffers;
    bool IsNoAdsInterPurchased = false;
    float NoAdsFullOfferSecsLeft = 0;
    bool IsNoAdsFullShown = false;
    bool IsNoAdsFullPurchased = false;
    bool IsNoAdsFullDiscountPrice = false;
    float ShopGiftMoneySecsLeft = 0;
    float ShopGiftGoldSecsLeft = 0;
    std::map<int32_t, ModelTrigger> TriggerByToken;
    int32_t TriggerNextToken = 0;
    int32_t NarrativeSceneIdx = 0;
    std::optional<bool> IsNarrativeSpeakAudioEnabled;  // empty: not chosen yet
    std::optional<bool> IsNarrativeAutoPlayEnabled;    // empty: not chosen yet
    bool IsRated = false;
    int32_t RateNextArea = 0;
    bool IsTutorialHoldAtStartShown = false;
    bool IsTutorialHoldSecsFromStartShown = false;
    bool IsTutorialHoldPurchaseWaitShown = false;
    int32_t TutorialHoldPurchasesCount = 0;
    bool IsTutorialStuffsBulkSwitchDone = false;
    int32_t TutorialAllStuffsPurchasedCount = 0;
    bool IsTutorialStuffsOpenButtonsAnimShown = false;
    bool IsPrivacyPolicyAccepted = false;
    float OfflineCachedSecs = 0;
    bool OfflineIsBoostGiven = false;
    std::vector<ModelLocalNotification> Notifications;
    // Qualified: the member has its type's name.
    std::optional<shell::ModelRace> ModelRace;
    bool IsFirstRaceCreated = false;
    int32_t RaceID = 0;
    int32_t PlayerWins = 0;
    int32_t PlayerLosses = 0;
    BotDifficulty GlobalBotDifficulty{};
    ERaceState PrevGlobalState{};
    int32_t RaceTriggerAreaMax = 0;
    float RaceTriggerAreaMaxProgress = 0;
    std::optional<shell::ModelStreamerCompetition> ModelStreamerCompetition;
    bool IsFirstCompetitionCreated = false;
    int32_t CompetitionID = 0;
    int32_t CompetitionWins = 0;
    int32_t CompetitionLosses = 0;
    int32_t PlayerCompetitionWins = 0;  // stored; nothing reads or writes it
    int32_t CompetitionCompleted = 0;   // stored; nothing reads or writes it

    friend bool operator==(const ModelGame&, const ModelGame&) = default;
};

TAPCAST_RECORD_JSON(ModelGame, AbMode, GameSecsFromGameStart, GameSecsFromAreaStart, RealSecsFromGameStart,
                    RealSecsFromAreaStart, Money, Gold, AdSkipTicket, AdSkipTicketTotalGained, Subs, SubsStage,
                    IsStuffsPurchaseBulkMode, Stuffs, StuffDelayedUpgrades, Upgrades, Supplies, Area,
                    IsRelocateRewardGiven, CurrentRelocateDuration, CurrentRelocateTimer, RelocateRVs,
                    IsRelocationInProgress, Tasks,
                    TasksLvlsMap, TasksRepeatsMap, IsFireboostGiftActivated, FireboostSecsLeft, FireboostMult,
                    AdPassiveBoostSecsLeft, AdTapBoostSecsLeft, AdMoneyDeniesCount, AdGoldDeniesCount,
                    AdProgressiveRewardSecsLeft, AdProgressiveRewardUnlockedCount, AdProgressiveRewardLastArea,
                    AdMultiRv, AdNoInterAdsCumulativeProgress, AdNoAdsCumulativeActiveSecsLeft,
                    AdInterWatchedCountTotal, LastAdGameTime, DonatesPurchased, DonatedUsdTotal, PiggyGoldBase,
                    PiggyNumber, DonateOffers, IsNoAdsInterPurchased, NoAdsFullOfferSecsLeft, IsNoAdsFullShown,
                    IsNoAdsFullPurchased, IsNoAdsFullDiscountPrice, ShopGiftMoneySecsLeft, ShopGiftGoldSecsLeft,
                    TriggerByToken, TriggerNextToken, NarrativeSceneIdx, IsNarrativeSpeakAudioEnabled,
                    IsNarrativeAutoPlayEnabled, IsRated, RateNextArea, IsTutorialHoldAtStartShown,
                    IsTutorialHoldSecsFromStartShown, IsTutorialHoldPurchaseWaitShown, TutorialHoldPurchasesCount,
                    IsTutorialStuffsBulkSwitchDone, TutorialAllStuffsPurchasedCount,
                    IsTutorialStuffsOpenButtonsAnimShown, IsPrivacyPolicyAccepted, OfflineCachedSecs,
                    OfflineIsBoostGiven, Notifications, ModelRace, IsFirstRaceCreated, RaceID, PlayerWins,
                    PlayerLosses, GlobalBotDifficulty, PrevGlobalState, RaceTriggerAreaMax,
                    RaceTriggerAreaMaxProgress, ModelStreamerCompetition, IsFirstCompetitionCreated, CompetitionID,
                    CompetitionWins, CompetitionLosses, PlayerCompetitionWins, CompetitionCompleted)

}  // namespace tapcast::shell
