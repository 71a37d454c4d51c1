#pragma once
// The game's analytics: every reportable happening as one named event with its parameters in
// a fixed order, the user properties, the attribution and mission events of a relocation, and
// the paid ad impressions. One instance lives for the whole process (a game restart keeps
// it); systems reach it through the game context.
//
//   analytics.LogStuffPurchased(EStuffId::Cam, 12);   // "stuff_purchased" {"stuff":"Cam","lvl":12}
//
// Game enums go out as their member names, the nested action and type enums as fixed
// lowercase texts; an action or type outside its enum throws std::out_of_range naming the
// parameter, and no event is sent. Main thread only: every event fills the base's shared
// parameter list, which the SDK reads before LogEvent returns.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "features/analytics/AnalyticsManagerConfig.h"
#include "game/shell/models/EAdOfferType.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/types/EAbMode.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/EAdSkipTicketId.h"
#include "game/shell/types/EDonateId.h"
#include "game/shell/types/ESource.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/ETaskType.h"
#include "game/shell/types/EUpgradeId.h"
#include "modules/ads/AdImpressionCount.h"
#include "modules/ads/AdInfoPaid.h"
#include "modules/analytics/AnalyticsManagerBase.h"

namespace tapcast::features {

class AnalyticsManager final : public modules::AnalyticsManagerBase {
public:
    static constexpr std::string_view PP_AD_IMPRESSION_COUNT = modules::AdImpressionCount::PP_AD_IMPRESSION_COUNT;

    using EAdOfferType = shell::EAdOfferType;
    enum class ETaskAction : std::int32_t { Given = 0, Completed = 1, RewardTaken = 2 };
    enum class EAdOfferAction : std::int32_t {
        Shown = 0, FirstShown = 1, Accepted = 2, FirstAccepted = 3, Canceled = 4,
        Missed = 5, RewardTaken = 6, RewardAvailable = 7, Refreshed = 8
    };
    enum class EDonateAction : std::int32_t { Begin = 0, Done = 1, Canceled = 2, Failed = 3 };
    enum class ENarrativeAction : std::int32_t { Begin = 0, End = 1 };
    enum class ENotifAction : std::int32_t { Pressed = 0, Shown = 1 };
    enum class EScreenType : std::int32_t { Area = 0, Upgrades = 1, Supplies = 2, Donates = 3, Settings = 4, Offer = 5 };
    enum class EPromoAction : std::int32_t { Shown = 0, Clicked = 1, Closed = 2 };
    enum class EBulkSwitchType : std::int32_t { Stuffs = 0, Supplies = 1 };
    enum class EOfflineScreenAction : std::int32_t { Shown = 0, PressedX1 = 1, PressedX2 = 2, PressedX3 = 3, PressedX4 = 4 };
    enum class ESettingsScreenAction : std::int32_t { Vibro = 0, Music = 1, Sounds = 2 };

    // The process's preferences and package; the paid-impression counter lives in the same
    // preferences as the base's install and version records.
    AnalyticsManager();
    AnalyticsManager(platform::Preferences& prefs, platform::AppPackage& package);

    std::string EventNameWarning() const override { return "warn"; }
    std::string EventNameError() const override { return "err"; }

    // The base's Init, then the config's attribution tokens (until then none).
    using AnalyticsManagerBase::Init;
    void Init(const AnalyticsManagerConfig& config);

    // ---- user properties ----
    void SetAbMode(shell::EAbMode mode);
    void SetSavesLost();
    void SetGameRestartsCount(std::int32_t count);

    // ---- progress, areas and time ----
    void LogTimePassed(std::int32_t gameMinsFromGameStart, std::int32_t area, std::int32_t areaProgress,
                       std::int32_t watchedAdsTotalCount, std::int32_t offersAcceptRate);
    void LogAreaProgress(std::int32_t area, std::int32_t areaProgress, std::int32_t gameMinsFromAreaStart,
                         std::int32_t watchedAdsTotalCount, std::int32_t watchedAdsOnAreaCount,
                         std::int32_t offersAcceptRate, std::int32_t sessionsCountOnArea);
    // "area_changed", "area_achieved_<newArea + 1>", the area's attribution event (an empty
    // token beyond area 7), the mission complete and the next mission's start.
    void LogAreaRelocated(std::int32_t newArea, std::int32_t gold, std::int32_t totalAreaCount);
    void LogAreaAsMissionStarted(std::int32_t area, std::int32_t totalAreaCount);
    void LogAreaRelocButtonIgnore(std::int32_t secs);
    void LogAreaPostponedRelocate(std::int32_t area, bool isActive, std::int32_t minutesInConfig,
                                  std::int32_t minutesActual, std::int32_t rvs);
    void LogExitState(std::int32_t area, std::int32_t areaProgress, std::int32_t secsTillPurch5LvlsOfCheapestStuff,
                      std::int32_t stuffsAvgLvl, std::int32_t subsStage);
    void LogSubsRewardTaken(std::int32_t stage, std::int32_t totalCount);

    // ---- equipment, upgrades and supplies ----
    void LogStuffPurchased(shell::EStuffId stuff, std::int32_t lvl);
    void LogStuffPostponedUpgrade(shell::EStuffId stuff, bool isActive, std::int32_t lvl, std::int32_t minutesInConfig,
                                  std::int32_t minutesActual, std::int32_t rvs);
    void LogUpgradePurchased(shell::EUpgradeId upgrade, std::int32_t lvl);
    void LogSupplyPurchased(shell::ESupplyId supply, std::int32_t samePurchasedCount, std::int32_t totalPurchasedCount,
                            bool isBulkPurchase);
    void LogSupplyUseAfterPurchase(shell::ESupplyId id);
    void LogBulkSwitcher(EBulkSwitchType type, bool isOn);

    // ---- tasks, story, notifications, activity and screens ----
    void LogTask(shell::ETaskType taskType, ETaskAction action, std::int32_t sameCompletedCount,
                 std::int32_t totalCompletedCount);
    void LogNarrative(std::int32_t scene, ENarrativeAction action, std::int32_t durationSecs);
    void LogNotif(std::string_view notifId, ENotifAction action);
    void LogApm(std::int32_t apm);
    void LogSettingsScreenAction(ESettingsScreenAction action, bool isOn);
    void LogScreenOpened(EScreenType type, std::optional<shell::EDonateId> donateId);
    void LogOfflineScreen(EOfflineScreenAction action);
    void LogPromo(EPromoAction action);
    void LogPrivacyPolicy(bool isAccepted, std::int32_t age, std::int32_t durationSecs);
    // One long hold of the tap: "tap_hold_time" {"secs": float}.
    void LogTapHoldTime(float durationSecs);

    // ---- game version, restarts and saves ----
    void LogGameFirstLaunch(std::string_view gameVersion, shell::EAbMode abMode);
    void LogGameUpdate(std::string_view gameVersion, std::string_view prevGameVersion, shell::EAbMode abMode,
                       shell::EAbMode prevAbMode);
    void LogGameRestart(std::int32_t gameSecsSinceLastRestart, std::int32_t adsCountSinceLastRestart,
                        float donatedUsdSinceLastRestart, std::int32_t restartsTotalCount);
    void LogSavesLost(std::string_view reason);

    // ---- ads and ad offers ----
    void LogAdWatched(shell::EAdId ad, std::int32_t watchedTotalCount, std::int32_t area,
                      std::optional<shell::ESupplyId> supply, std::int32_t sameSupplyReceivedCount);
    // `source` and `gameMinutesFromGameStart` are not part of the event.
    void LogAdSkipTicketPurchased(shell::EAdSkipTicketId id, shell::ESource source, std::int32_t adSkipTicketCount,
                                  std::int32_t goldCost, std::int32_t gameMinutesFromGameStart, std::int32_t area);
    void LogAdSkipTicketUsed(std::optional<shell::EAdId> ad, std::int32_t adSkipTicketUsedTotal, std::int32_t area,
                             std::int32_t currentBalance, bool isUsed, std::int32_t gainedTotal);
    void LogAdOffer(EAdOfferType type, EAdOfferAction action, std::int32_t acceptedCount,
                    std::int32_t deniesBeforeAcceptCount);
    void LogRegularBubbleCaught(std::int32_t caughtTotalCount);
    void LogGoldenBubbleCaught(std::int32_t caughtTotalCount);
    // "ad_impression" (which the SDK refuses) and "ad_impression_1", then one more to the stored
    // counter, and "first_ad_impression", "ad_impression_count10" or "ad_impression_count20"
    // at 1, 10 and 20. Subscribed to the ads manager's EvPaid.
    void LogAdPaid(const modules::AdInfoPaid& adInfo);

    // ---- purchases ----
    void LogDonateOfferShown(shell::EDonateId id);
    void LogDonateAction(shell::EDonateId id, EDonateAction action, std::int32_t gameMinutesFromGameStart,
                         std::int32_t area);
    void LogPiggyPurchased(std::int32_t totalPurchasedCount, std::int32_t containedGold);

    // ---- race against a bot ----
    void LogRacePopUp(std::int32_t area, std::string_view action);
    void LogRaceStart(std::int32_t area, std::string_view source, std::int32_t raceSequence, std::int32_t rewardId,
                      std::string_view botDifficulty);
    void LogRaceEnd(std::int32_t area, std::string_view source, std::int32_t raceSequence, std::int32_t rewardId,
                    std::string_view botDifficulty, std::int32_t upgradesDone, std::int32_t isWin);

    // The attribution token of entering the area with that index; empty for none.
    std::string_view AreaToken(std::int32_t area) const;
    // The localised name of a mission id (area index + 1): the area's own name key, so a
    // mission reports the name its area shows.
    static std::string GetAreaName(std::int32_t id, std::int32_t totalAreaCount);
    static std::string AreaNameKey(std::int32_t id, std::int32_t totalAreaCount);

private:
    // Clears the shared parameters for the next event.
    modules::QLPParams& Begin();
    void Send(std::string_view eventName);
    void SendAdPaid(std::string_view eventName, const modules::AdInfoPaid& adInfo);

    modules::AdImpressionCount _impressions;
    std::array<std::string, AnalyticsManagerConfig::AreaTokensCount> _areaTokens;
};

}  // namespace tapcast::features
