/*
 * Builds analytics events in one shared list, _params: a Log method calls Begin to empty it,
 * appends its values, then calls Send, which passes the list to the base's LogEvent. Because the
 * list is shared, one event has to be sent before the next is begun. Counts, durations and levels
 * come from the caller; the one tally advanced here is _impressions, which LogAdPaid raises to
 * pick its milestone event. A relocation goes further: it adds an attribution event, whose token
 * Init supplied, and a pair of mission calls. User properties skip the list and go through
 * SetCustomProperty.
 */
#include "features/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include "framework/values/PlixEnum.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/texts/AreaNames.h"
#include "game/shell/types/ArgumentOutOfRange.h"

namespace tapcast::features {

namespace {

using Analytics = AnalyticsManager;

// The fixed text of a nested action or type enum, by its value; a value outside throws.
template <class E, std::size_t N>
std::string_view TextOf(E value, const std::array<std::string_view, N>& texts, std::string_view param) {
    // The signed 64-bit cast lets one test catch both a negative value and one past the table
    // before the index becomes unsigned; operator[] on the array checks nothing itself. With
    // kTaskActions, N is 3: value 2 gives reward_taken and value 3 throws.
    const auto index = static_cast<long long>(value);
    if (index < 0 || index >= static_cast<long long>(N)) shell::ThrowArgumentOutOfRange(param, index);
    return texts[static_cast<std::size_t>(index)];
}

// In these tables a text's position is its enumerator's value in the header, so the two must
// change together. An enumerator added without a text makes TextOf throw; one inserted in the
// middle shifts the meaning of the texts after it. A size larger than the list of texts would
// still compile, and TextOf would then return an empty text instead of throwing.
constexpr std::array<std::string_view, 3> kTaskActions = {"given", "completed", "reward_taken"};
constexpr std::array<std::string_view, 9> kAdOfferActions = {"shown",  "first_shown",  "accepted",
                                                             "first_accepted", "canceled", "missed",
                                                             "reward_taken",   "reward_available", "refreshed"};
constexpr std::array<std::string_view, 4> kDonateActions = {"begin", "done", "canceled", "failed"};
constexpr std::array<std::string_view, 2> kNarrativeActions = {"begin", "end"};
// Pressed is 0 and shown is 1 here, the reverse of the tables that open with shown; the order
// follows ENotifAction.
constexpr std::array<std::string_view, 2> kNotifActions = {"pressed", "shown"};
constexpr std::array<std::string_view, 6> kScreenTypes = {"area", "upgrades", "supplies", "donates", "settings", "offer"};
constexpr std::array<std::string_view, 3> kPromoActions = {"shown", "clicked", "closed"};
constexpr std::array<std::string_view, 2> kBulkSwitchTypes = {"stuffs", "supplies"};
// The number in a pressed text equals the enum value: PressedX3 is 3 and picks pressed_x3, with
// shown filling slot 0.
constexpr std::array<std::string_view, 5> kOfflineScreenActions = {"shown", "pressed_x1", "pressed_x2", "pressed_x3",
                                                                   "pressed_x4"};
constexpr std::array<std::string_view, 3> kSettingsScreenActions = {"vibro", "music", "sounds"};

// Keeps an optional parameter present in the event: with no value the caller's placeholder goes
// out instead of the enum name. The placeholder is chosen per event, none for screens and watched
// ads, n/a for used skip tickets.
template <class E>
std::string NameOr(const std::optional<E>& value, std::string_view absent) {
    return value ? plix::EnumToString(*value) : std::string(absent);
}

}  // namespace

AnalyticsManager::AnalyticsManager()
    : AnalyticsManager(platform::Preferences::Instance(), platform::AppPackage::Instance()) {}

// The base is built before _impressions, and both get the same prefs. _areaTokens starts as empty
// strings, so a relocation logged before Init gets an empty token from AreaToken.
AnalyticsManager::AnalyticsManager(platform::Preferences& prefs, platform::AppPackage& package)
    : AnalyticsManagerBase(prefs, package), _impressions(prefs) {}

void AnalyticsManager::Init(const AnalyticsManagerConfig& config) {
    AnalyticsManagerBase::Init(config);
    // Copies the strings, so the config need not outlive this call. A view returned earlier by
    // AreaToken points into this array and must not be kept across a second Init.
    _areaTokens = config.AreaAttributionTokens;
}

// Returns the member itself, not a copy: calling Begin again while filling an event would drop
// what was already added. It also discards what an event left behind when TextOf threw before its
// Send.
modules::QLPParams& AnalyticsManager::Begin() {
    _params.clear();
    return _params;
}

// Leaves the list filled after sending. A Send with no Begin before it would therefore carry the
// previous event's parameters again.
void AnalyticsManager::Send(std::string_view eventName) { LogEvent(eventName, _params); }

// ---- user properties ----

void AnalyticsManager::SetAbMode(shell::EAbMode mode) { SetCustomProperty("ab_mode", plix::EnumToString(mode)); }

// Sets a lasting mark on the user and sends no event; LogSavesLost is the separate call that
// reports the reason. Nothing in this class sets the property back to false.
void AnalyticsManager::SetSavesLost() { SetCustomProperty("saves_lost", true); }

// Uses the same name as the last parameter of game_restart, but neither call triggers the other,
// so the caller has to make both to keep them in step.
void AnalyticsManager::SetGameRestartsCount(std::int32_t count) { SetCustomProperty("game_restarts_count", count); }

// ---- progress, areas and time ----

void AnalyticsManager::LogTimePassed(std::int32_t gameMinsFromGameStart, std::int32_t area, std::int32_t areaProgress,
                                     std::int32_t watchedAdsTotalCount, std::int32_t offersAcceptRate) {
    auto& p = Begin();
    p.emplace_back("passed_mins", gameMinsFromGameStart);
    // Area indexes start at 0 and are reported from 1, so index 0 goes out as 1. Not every event
    // does this shift: some send the area just as it was passed.
    p.emplace_back("area", area + 1);
    p.emplace_back("progress", areaProgress);
    p.emplace_back("ads_total", watchedAdsTotalCount);
    p.emplace_back("offers_accept_rate", offersAcceptRate);
    Send("time_passed");
}

void AnalyticsManager::LogAreaProgress(std::int32_t area, std::int32_t areaProgress, std::int32_t gameMinsFromAreaStart,
                                       std::int32_t watchedAdsTotalCount, std::int32_t watchedAdsOnAreaCount,
                                       std::int32_t offersAcceptRate, std::int32_t sessionsCountOnArea) {
    auto& p = Begin();
    p.emplace_back("area", area + 1);
    p.emplace_back("progress", areaProgress);
    // Minutes counted from the start of the area, unlike passed_mins in time_passed, which counts
    // from the start of the game.
    p.emplace_back("passed_mins_on_area", gameMinsFromAreaStart);
    p.emplace_back("ads_total", watchedAdsTotalCount);
    p.emplace_back("ads_on_area", watchedAdsOnAreaCount);
    p.emplace_back("offers_accept_rate", offersAcceptRate);
    p.emplace_back("sessions_on_area", sessionsCountOnArea);
    Send("area_progressed");
}

// One relocation fans out into several calls that number the area differently. For newArea 3,
// new_area is 4, the second event is area_achieved_4, the token comes from slot 2 of _areaTokens,
// and the mission started has id 4.
void AnalyticsManager::LogAreaRelocated(std::int32_t newArea, std::int32_t gold, std::int32_t totalAreaCount) {
    auto& p = Begin();
    p.emplace_back("new_area", newArea + 1);
    p.emplace_back("gold", gold);
    Send("area_changed");
    // A separate event with the number in its name and no parameter list passed, so the gold value
    // stays with area_changed.
    LogEvent(fmt::format("area_achieved_{}", static_cast<long long>(newArea) + 1));
    LogAdjustEvent(AreaToken(newArea));
    // The old mission is completed before the new one is started; swapping the two calls would
    // report the completion after the new area's mission had already begun.
    LogMissionComplete();
    LogAreaAsMissionStarted(newArea, totalAreaCount);
}

// Also usable on its own, without a relocation, as it completes no earlier mission. It fills a
// local list instead of _params, so it leaves the shared list untouched.
void AnalyticsManager::LogAreaAsMissionStarted(std::int32_t area, std::int32_t totalAreaCount) {
    const std::int32_t id = area + 1;
    const modules::QLPParams mission{{"missionName", GetAreaName(id, totalAreaCount)}};
    LogMissionStarted(id, mission);
}

void AnalyticsManager::LogAreaRelocButtonIgnore(std::int32_t secs) {
    Begin().emplace_back("secs", secs);
    Send("area_change_ignore");
}

void AnalyticsManager::LogAreaPostponedRelocate(std::int32_t area, bool isActive, std::int32_t minutesInConfig,
                                                std::int32_t minutesActual, std::int32_t rvs) {
    auto& p = Begin();
    // Sent as passed, without the + 1 of area_progressed: an argument of 3 goes out as 3 here and
    // as 4 there.
    p.emplace_back("area", area);
    // Here action is the bare isActive flag, not a text from a table as in task_action or
    // donate_action.
    p.emplace_back("action", isActive);
    p.emplace_back("minutesInConfig", minutesInConfig);
    p.emplace_back("minutesActual", minutesActual);
    p.emplace_back("rvs", rvs);
    Send("area_postponed_upgrade");
}

void AnalyticsManager::LogExitState(std::int32_t area, std::int32_t areaProgress,
                                    std::int32_t secsTillPurch5LvlsOfCheapestStuff, std::int32_t stuffsAvgLvl,
                                    std::int32_t subsStage) {
    auto& p = Begin();
    p.emplace_back("area", area);
    p.emplace_back("progress", areaProgress);
    p.emplace_back("time_to_5lvls", secsTillPurch5LvlsOfCheapestStuff);
    p.emplace_back("avg_lvl", stuffsAvgLvl);
    // The stage is shifted to start at 1 while the area above is sent as passed.
    // LogSubsRewardTaken shifts its stage the same way, so stage index 0 reads as 1 in both
    // events.
    p.emplace_back("subs_stage", subsStage + 1);
    Send("exit_state");
}

void AnalyticsManager::LogSubsRewardTaken(std::int32_t stage, std::int32_t totalCount) {
    auto& p = Begin();
    p.emplace_back("total_count", totalCount);
    p.emplace_back("stage", stage + 1);
    Send("subs_reward_taken");
}

// ---- equipment, upgrades and supplies ----

void AnalyticsManager::LogStuffPurchased(shell::EStuffId stuff, std::int32_t lvl) {
    auto& p = Begin();
    p.emplace_back("stuff", plix::EnumToString(stuff));
    p.emplace_back("lvl", lvl);
    Send("stuff_purchased");
}

// Mirrors LogAreaPostponedRelocate, with the equipment and its level in place of the area, and
// keeps the same names for the flag, the two minute values and rvs. Renaming one of them in a
// single event would split that shared vocabulary.
void AnalyticsManager::LogStuffPostponedUpgrade(shell::EStuffId stuff, bool isActive, std::int32_t lvl,
                                                std::int32_t minutesInConfig, std::int32_t minutesActual,
                                                std::int32_t rvs) {
    auto& p = Begin();
    p.emplace_back("stuff", plix::EnumToString(stuff));
    p.emplace_back("action", isActive);
    p.emplace_back("lvl", lvl);
    p.emplace_back("minutesInConfig", minutesInConfig);
    p.emplace_back("minutesActual", minutesActual);
    p.emplace_back("rvs", rvs);
    Send("stuff_postponed_upgrade");
}

void AnalyticsManager::LogUpgradePurchased(shell::EUpgradeId upgrade, std::int32_t lvl) {
    auto& p = Begin();
    p.emplace_back("upgrade", plix::EnumToString(upgrade));
    p.emplace_back("lvl", lvl);
    Send("upgrade_purchased");
}

// Both counts are the caller's. Nothing is tallied or compared here, so whether they already
// include this purchase is decided before the call.
void AnalyticsManager::LogSupplyPurchased(shell::ESupplyId supply, std::int32_t samePurchasedCount,
                                          std::int32_t totalPurchasedCount, bool isBulkPurchase) {
    auto& p = Begin();
    p.emplace_back("supply", plix::EnumToString(supply));
    p.emplace_back("count_of_supply", samePurchasedCount);
    p.emplace_back("total_count", totalPurchasedCount);
    p.emplace_back("is_bulk", isBulkPurchase);
    Send("supply_purchased");
}

void AnalyticsManager::LogSupplyUseAfterPurchase(shell::ESupplyId id) {
    Begin().emplace_back("supply", plix::EnumToString(id));
    Send("supply_activ_after_purch");
}

void AnalyticsManager::LogBulkSwitcher(EBulkSwitchType type, bool isOn) {
    auto& p = Begin();
    p.emplace_back("type", TextOf(type, kBulkSwitchTypes, "type"));
    p.emplace_back("is_on", isOn);
    Send("bulk_switcher");
}

// ---- tasks, story, notifications, activity and screens ----

void AnalyticsManager::LogTask(shell::ETaskType taskType, ETaskAction action, std::int32_t sameCompletedCount,
                               std::int32_t totalCompletedCount) {
    auto& p = Begin();
    p.emplace_back("task", plix::EnumToString(taskType));
    // If the action is out of range, the throw leaves the task name in the list, but Send is not
    // reached and the next Begin clears it.
    p.emplace_back("action", TextOf(action, kTaskActions, "action"));
    p.emplace_back("same_completed", sameCompletedCount);
    p.emplace_back("total_completed", totalCompletedCount);
    Send("task_action");
}

// The same event serves both ends of a scene, so passed_secs goes out with begin as well as with
// end, and the caller must supply a value for each.
void AnalyticsManager::LogNarrative(std::int32_t scene, ENarrativeAction action, std::int32_t durationSecs) {
    auto& p = Begin();
    p.emplace_back("scene", scene);
    p.emplace_back("action", TextOf(action, kNarrativeActions, "action"));
    p.emplace_back("passed_secs", durationSecs);
    Send("story_action");
}

void AnalyticsManager::LogNotif(std::string_view notifId, ENotifAction action) {
    auto& p = Begin();
    p.emplace_back("notif", notifId);
    p.emplace_back("action", TextOf(action, kNotifActions, "action"));
    Send("local_notif_action");
}

void AnalyticsManager::LogApm(std::int32_t apm) {
    Begin().emplace_back("apm", apm);
    Send("apm");
}

void AnalyticsManager::LogSettingsScreenAction(ESettingsScreenAction action, bool isOn) {
    auto& p = Begin();
    // The action names the setting and is_on carries its state: Music with false gives action
    // music, is_on false.
    p.emplace_back("action", TextOf(action, kSettingsScreenActions, "action"));
    p.emplace_back("is_on", isOn);
    Send("settings_action");
}

// The product does not depend on the screen type: a donateId passed with any valid type is
// reported, and without one the product is none. The two are not checked against each other.
void AnalyticsManager::LogScreenOpened(EScreenType type, std::optional<shell::EDonateId> donateId) {
    auto& p = Begin();
    p.emplace_back("type", TextOf(type, kScreenTypes, "type"));
    p.emplace_back("product", NameOr(donateId, "none"));
    Send("screen_opened");
}

void AnalyticsManager::LogOfflineScreen(EOfflineScreenAction action) {
    Begin().emplace_back("action", TextOf(action, kOfflineScreenActions, "action"));
    Send("offline_screen_action");
}

void AnalyticsManager::LogPromo(EPromoAction action) {
    Begin().emplace_back("action", TextOf(action, kPromoActions, "action"));
    Send("promo_van");
}

// A refusal is reported too, with accepted false. The age is passed on without a range check.
void AnalyticsManager::LogPrivacyPolicy(bool isAccepted, std::int32_t age, std::int32_t durationSecs) {
    auto& p = Begin();
    p.emplace_back("accepted", isAccepted);
    p.emplace_back("age", age);
    p.emplace_back("passed_secs", durationSecs);
    Send("privacy_policy");
}

void AnalyticsManager::LogTapHoldTime(float durationSecs) {
    Begin().emplace_back("secs", durationSecs);
    Send("tap_hold_time");
}

// ---- game version, restarts and saves ----

void AnalyticsManager::LogGameFirstLaunch(std::string_view gameVersion, shell::EAbMode abMode) {
    auto& p = Begin();
    p.emplace_back("game_version", gameVersion);
    p.emplace_back("ab_mode", plix::EnumToString(abMode));
    Send("game_first_launch");
}

// The new and previous values are not compared, so the event goes out even when they are equal;
// deciding that an update took place is the caller's part.
void AnalyticsManager::LogGameUpdate(std::string_view gameVersion, std::string_view prevGameVersion,
                                     shell::EAbMode abMode, shell::EAbMode prevAbMode) {
    auto& p = Begin();
    p.emplace_back("game_version", gameVersion);
    p.emplace_back("prev_game_version", prevGameVersion);
    p.emplace_back("ab_mode", plix::EnumToString(abMode));
    p.emplace_back("prev_ab_mode", plix::EnumToString(prevAbMode));
    Send("game_update");
}

// The first three values cover the stretch since the last restart and the fourth is a running
// total. Nothing is reset here, so the caller has to restart its own counts afterwards.
void AnalyticsManager::LogGameRestart(std::int32_t gameSecsSinceLastRestart, std::int32_t adsCountSinceLastRestart,
                                      float donatedUsdSinceLastRestart, std::int32_t restartsTotalCount) {
    auto& p = Begin();
    p.emplace_back("secs_since_last", gameSecsSinceLastRestart);
    p.emplace_back("ads_count_since_last", adsCountSinceLastRestart);
    p.emplace_back("donated_dollars_since_last", donatedUsdSinceLastRestart);
    p.emplace_back("game_restarts_count", restartsTotalCount);
    Send("game_restart");
}

void AnalyticsManager::LogSavesLost(std::string_view reason) {
    Begin().emplace_back("reason", reason);
    Send("saves_lost");
}

// ---- ads and ad offers ----

void AnalyticsManager::LogAdWatched(shell::EAdId ad, std::int32_t watchedTotalCount, std::int32_t area,
                                    std::optional<shell::ESupplyId> supply, std::int32_t sameSupplyReceivedCount) {
    auto& p = Begin();
    p.emplace_back("ad", plix::EnumToString(ad));
    p.emplace_back("total_count", watchedTotalCount);
    p.emplace_back("area", area + 1);
    p.emplace_back("supply", NameOr(supply, "none"));
    // Sent even when no supply was given; the reader of the event has to look at supply being none
    // before using this count.
    p.emplace_back("count_of_supply", sameSupplyReceivedCount);
    Send("ad_watched");
}

void AnalyticsManager::LogAdSkipTicketPurchased(shell::EAdSkipTicketId id, shell::ESource source,
                                                std::int32_t adSkipTicketCount, std::int32_t goldCost,
                                                std::int32_t gameMinutesFromGameStart, std::int32_t area) {
    (void)source;
    (void)gameMinutesFromGameStart;
    auto& p = Begin();
    p.emplace_back("productId", plix::EnumToString(id));
    p.emplace_back("ticketCount", adSkipTicketCount);
    p.emplace_back("goldCost", goldCost);
    p.emplace_back("area", area + 1);
    Send("adSkipTicket_purchased");
}

void AnalyticsManager::LogAdSkipTicketUsed(std::optional<shell::EAdId> ad, std::int32_t adSkipTicketUsedTotal,
                                           std::int32_t area, std::int32_t currentBalance, bool isUsed,
                                           std::int32_t gainedTotal) {
    auto& p = Begin();
    // The placeholder is n/a, where ad_watched uses none for its missing supply; queries on the
    // two events have to use different texts.
    p.emplace_back("ad", NameOr(ad, "n/a"));
    p.emplace_back("usedTotal", adSkipTicketUsedTotal);
    p.emplace_back("area", area + 1);
    p.emplace_back("currentBalance", currentBalance);
    // The conversion makes this parameter the integer 1 or 0, while flags such as is_bulk and
    // is_on go out as bool. Passing isUsed directly would change the type of the sent value.
    p.emplace_back("isUsed", std::int32_t{isUsed ? 1 : 0});
    p.emplace_back("gainedTotal", gainedTotal);
    Send("adSkipTicket_used");
}

// The offer type goes out under its enum name and the action as table text, so only the action can
// throw for being outside its table here.
void AnalyticsManager::LogAdOffer(EAdOfferType type, EAdOfferAction action, std::int32_t acceptedCount,
                                  std::int32_t deniesBeforeAcceptCount) {
    auto& p = Begin();
    p.emplace_back("offer", plix::EnumToString(type));
    p.emplace_back("action", TextOf(action, kAdOfferActions, "action"));
    p.emplace_back("count_of_accepted", acceptedCount);
    p.emplace_back("denies_before", deniesBeforeAcceptCount);
    Send("ad_offer");
}

void AnalyticsManager::LogRegularBubbleCaught(std::int32_t caughtTotalCount) {
    Begin().emplace_back("total_count", caughtTotalCount);
    Send("bubble_caught");
}

void AnalyticsManager::LogGoldenBubbleCaught(std::int32_t caughtTotalCount) {
    Begin().emplace_back("total_count", caughtTotalCount);
    Send("golden_bubble_caught");
}

// Fills the list afresh for each name, so the events of one paid impression carry identical
// parameters and differ in name alone.
void AnalyticsManager::SendAdPaid(std::string_view eventName, const modules::AdInfoPaid& adInfo) {
    auto& p = Begin();
    p.emplace_back("ad_platform", adInfo.GetPlatformName());
    p.emplace_back("ad_source", adInfo.Network);
    p.emplace_back("ad_unit_name", adInfo.AdIdentifier);
    p.emplace_back("ad_format", adInfo.GetFormatName());
    // The revenue goes out unconverted beside a fixed USD, so the pair holds only for an amount
    // already in US dollars.
    p.emplace_back("value", adInfo.Revenue);
    p.emplace_back("currency", "USD");
    Send(eventName);
}

void AnalyticsManager::LogAdPaid(const modules::AdInfoPaid& adInfo) {
    SendAdPaid("ad_impression", adInfo);
    SendAdPaid("ad_impression_1", adInfo);
    // Raised before it is read, so this impression counts itself: with 9 stored, Count gives 10
    // and ad_impression_count10 follows; with 10 stored it gives 11 and no third event is sent.
    // Calling LogAdPaid twice for one ad would move the milestones forward.
    _impressions.Increment();
    if (const auto milestone = modules::AdImpressionCount::MilestoneEventName(_impressions.Count()))
        SendAdPaid(*milestone, adInfo);
}

// ---- purchases ----

void AnalyticsManager::LogDonateOfferShown(shell::EDonateId id) {
    Begin().emplace_back("product", plix::EnumToString(id));
    Send("donate_offer_shown");
}

void AnalyticsManager::LogDonateAction(shell::EDonateId id, EDonateAction action, std::int32_t gameMinutesFromGameStart,
                                       std::int32_t area) {
    auto& p = Begin();
    p.emplace_back("product", plix::EnumToString(id));
    p.emplace_back("action", TextOf(action, kDonateActions, "action"));
    p.emplace_back("passed_mins", gameMinutesFromGameStart);
    // Sent as passed, with no + 1, as in the race events; ad_watched and the skip ticket events do
    // shift it.
    p.emplace_back("area", area);
    Send("donate_action");
}

void AnalyticsManager::LogPiggyPurchased(std::int32_t totalPurchasedCount, std::int32_t containedGold) {
    auto& p = Begin();
    p.emplace_back("total_count", totalPurchasedCount);
    p.emplace_back("gold_contained", containedGold);
    Send("donate_done_piggy");
}

// ---- race against a bot ----

void AnalyticsManager::LogRacePopUp(std::int32_t area, std::string_view action) {
    auto& p = Begin();
    p.emplace_back("area", area);
    // Free text from the caller: unlike the enum actions it does not pass through TextOf, so a
    // misspelt action goes out unnoticed.
    p.emplace_back("action", action);
    Send("racePopUp");
}

void AnalyticsManager::LogRaceStart(std::int32_t area, std::string_view source, std::int32_t raceSequence,
                                    std::int32_t rewardId, std::string_view botDifficulty) {
    auto& p = Begin();
    p.emplace_back("area", area);
    p.emplace_back("source", source);
    p.emplace_back("race_sequence", raceSequence);
    p.emplace_back("reward_id", rewardId);
    p.emplace_back("bot_difficulty", botDifficulty);
    Send("raceStart");
}

// Repeats the five parameters of raceStart in the same order before adding the outcome, so a start
// and its end can be paired by race_sequence. The caller must pass the same values to both.
void AnalyticsManager::LogRaceEnd(std::int32_t area, std::string_view source, std::int32_t raceSequence,
                                  std::int32_t rewardId, std::string_view botDifficulty, std::int32_t upgradesDone,
                                  std::int32_t isWin) {
    auto& p = Begin();
    p.emplace_back("area", area);
    p.emplace_back("source", source);
    p.emplace_back("race_sequence", raceSequence);
    p.emplace_back("reward_id", rewardId);
    p.emplace_back("bot_difficulty", botDifficulty);
    p.emplace_back("upgrades_done", upgradesDone);
    // An integer passed through as it is; nothing here limits it to 0 and 1.
    p.emplace_back("is_win", isWin);
    Send("raceEnd");
}

// ---- areas ----

std::string_view AnalyticsManager::AreaToken(std::int32_t area) const {
    // Index 0 has no token, and neither has a negative index or one above the array size; these
    // return an empty view, not an error.
    if (area < 1 || area > static_cast<std::int32_t>(_areaTokens.size())) return {};
    // Slot 0 belongs to area index 1, so index 3 reads slot 2. The view points into this object's
    // string and stays valid only while that string is unchanged.
    return _areaTokens[static_cast<std::size_t>(area - 1)];
}

// Takes back the + 1 that LogAreaAsMissionStarted added: id 4 asks for the key of area index 3.
// Passing an area index instead of a mission id would name the area before it.
std::string AnalyticsManager::AreaNameKey(std::int32_t id, std::int32_t totalAreaCount) {
    // A mission id is the area index + 1.
    return shell::AreaNames::Key(id - 1, totalAreaCount);
}

// The text depends on the localisation in use, so the missionName of one id can differ between
// players; the id is the stable value to compare.
std::string AnalyticsManager::GetAreaName(std::int32_t id, std::int32_t totalAreaCount) {
    return shell::LocalizationHelper::GetString(AreaNameKey(id, totalAreaCount));
}

}  // namespace tapcast::features
