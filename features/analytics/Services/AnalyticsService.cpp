/*
 * Keeps the running totals behind the analytics reports by reading and changing fields of
 * ModelAnalytics, with the ticket figures and the game clock taken from ModelGame. The service
 * holds no counts of its own, only pointers to the two models, so InitImpl must succeed before any
 * other method is called. Methods that touch several counters keep them in step within one call.
 * Whether a reported count includes the present event depends on whether the caller reads it
 * before or after the matching Add call.
 */
#include "features/analytics/Services/AnalyticsService.h"

#include <map>
#include <stdexcept>

#include "game/shell/models/ModelAnalytics.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

namespace {

// K is deduced from both the map and the key, so the two must agree exactly. The lookup uses find
// because operator[] would insert a missing key and cannot be used on a const map.
template <class K>
int CountOf(const std::map<K, int32_t>& map, K key) {
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

}  // namespace

// Both models are checked before either pointer is stored, so a refused call leaves the earlier
// pointers as they were.
void AnalyticsService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("AnalyticsService needs a game model");
    if (!models.Analytics) throw std::logic_error("AnalyticsService needs an analytics model");
    // The addresses of the models themselves are kept, not copies, so the models have to outlive
    // the use of this service.
    _modelGame = &*models.Game;
    _modelAnalytics = &*models.Analytics;
}

bool AnalyticsService::IsFireboostGiftReported() const { return _modelAnalytics->IsFireboostGiftReported; }
bool AnalyticsService::IsOfferShownAtLeastOnce(EAdOfferType type) const {
    return _modelAnalytics->OffersShownAtLeastOnceMap.contains(type);
}
int AnalyticsService::GetOfferAcceptsCount(EAdOfferType type) const {
    return CountOf(_modelAnalytics->OffersAcceptsCountMap, type);
}
int AnalyticsService::GetOfferDeniesBeforeAcceptCount(EAdOfferType type) const {
    return CountOf(_modelAnalytics->OffersDeniesBeforeAcceptMap, type);
}
// The counters are converted before dividing, so 3 accepted out of 12 shown gives 0.25. The result
// is not capped at 1, since AddOfferAccepted does not ask for an earlier AddOfferShown.
float AnalyticsService::OffersAcceptRate() const {
    return static_cast<float>(_modelAnalytics->OffersTotalAcceptedCount) /
           static_cast<float>(_modelAnalytics->OffersTotalShownCount);
}
int AnalyticsService::WatchedAdsCountTotal() const { return _modelAnalytics->AdWatchedCountTotal; }
int AnalyticsService::WatchedAdsCountArea() const { return _modelAnalytics->AdWatchedCountArea; }
int AnalyticsService::WatchedAdsCountSinceGameRestart() const { return _modelAnalytics->AdWatchedCountSinceGameRestart; }
int AnalyticsService::GetWatchedAdCount(shell::EAdId id) const { return CountOf(_modelAnalytics->AdWatchedCountMap, id); }
int AnalyticsService::GetWatchedAdSupplyReceivedCount(shell::ESupplyId id) const {
    return CountOf(_modelAnalytics->SuppliesForAdCountMap, id);
}
int AnalyticsService::AdSkipTicketUsedTotal() const { return _modelAnalytics->AdSkipTicketUsedTotal; }
int AnalyticsService::AdSkipTicketCurrentBalance() const { return _modelGame->AdSkipTicket; }
int AnalyticsService::AdSkipTicketTotalGained() const { return _modelGame->AdSkipTicketTotalGained; }
int AnalyticsService::SessionsCountTotal() const { return _modelAnalytics->SessionsCountTotal; }
int AnalyticsService::SessionsCountArea() const { return _modelAnalytics->SessionsCountArea; }
int AnalyticsService::RegularBubbleCaughtCount() const { return _modelAnalytics->MoneyBubblesCaughtCount; }
int AnalyticsService::GoldenBubbleCaughtCount() const { return _modelAnalytics->GoldenBubblesCaughtCount; }
int AnalyticsService::PiggyPurchasesCount() const { return _modelAnalytics->PiggyPurchasesCount; }
// Returns a reference into the model, so the text seen through it changes at the next
// SetReportedGameVersionAndAbMode; copy it first if the old version is still needed.
const std::string& AnalyticsService::ReportGameVersion() const { return _modelAnalytics->ReportedGameVersion; }
shell::EAbMode AnalyticsService::ReportedAbMode() const { return _modelAnalytics->ReportedAbMode; }
int AnalyticsService::OnBoardStep() const { return _modelAnalytics->OnBoardStep; }
int AnalyticsService::SubsRewardsTakenCount() const { return _modelAnalytics->SubsRewardsTakenCount; }
int AnalyticsService::GetSupplyPurchasesCount(shell::ESupplyId id) const {
    return CountOf(_modelAnalytics->SuppliesPurchasesCountMap, id);
}
int AnalyticsService::SuppliesPurchasesCountTotal() const { return _modelAnalytics->SuppliesPurchasesTotalCount; }
int AnalyticsService::GetCompletedTaskCount(shell::ETaskType type) const {
    return CountOf(_modelAnalytics->TasksCompletedCountMap, type);
}
int AnalyticsService::CompletedTasksCountTotal() const { return _modelAnalytics->TasksCompletedCountTotal; }
float AnalyticsService::DonatedUsdSinceGameRestart() const { return _modelAnalytics->DonatedUsdSinceGameRestart; }
float AnalyticsService::DonatedUsdTotal() const { return _modelAnalytics->DonatedUsdTotal; }
int AnalyticsService::GameRestartsCount() const { return _modelAnalytics->GameRestartsCount; }
// Subtracts first and converts to float last. With the stamp at 0, as SetNewGameRestart leaves it,
// the result is the whole clock of the current game.
float AnalyticsService::GameSecsSinceLastGameRestart() const {
    return static_cast<float>(_modelGame->GameSecsFromGameStart - _modelAnalytics->GameRestartLastTimeInGameSecs);
}

void AnalyticsService::SetFireboostGiftReported() { _modelAnalytics->IsFireboostGiftReported = true; }

void AnalyticsService::AddOfferShown(EAdOfferType type) {
    _modelAnalytics->OffersShownAtLeastOnceMap.insert(type);
    ++_modelAnalytics->OffersTotalShownCount;
}

// A report that needs the run of refusals must read it before this call: after two refusals
// GetOfferDeniesBeforeAcceptCount gives 2, and after this call 0.
void AnalyticsService::AddOfferAccepted(EAdOfferType type) {
    ++_modelAnalytics->OffersAcceptsCountMap[type];
    _modelAnalytics->OffersDeniesBeforeAcceptMap[type] = 0;
    ++_modelAnalytics->OffersTotalAcceptedCount;
}

void AnalyticsService::AddOfferDenied(EAdOfferType type) { ++_modelAnalytics->OffersDeniesBeforeAcceptMap[type]; }

// The ad counts in full even when no supply is named; the supply only adds one to its own separate
// count.
void AnalyticsService::AddWatchedAd(shell::EAdId id, std::optional<shell::ESupplyId> supply) {
    ++_modelAnalytics->AdWatchedCountArea;
    ++_modelAnalytics->AdWatchedCountSinceGameRestart;
    ++_modelAnalytics->AdWatchedCountTotal;
    ++_modelAnalytics->AdWatchedCountMap[id];
    if (supply) ++_modelAnalytics->SuppliesForAdCountMap[*supply];
}

void AnalyticsService::AddAdSkipTicketUsed() { ++_modelAnalytics->AdSkipTicketUsedTotal; }

// Only the per-area counts start over; the lifetime totals and the counts since the restart go on.
void AnalyticsService::SetNewArea() {
    _modelAnalytics->AdWatchedCountArea = 0;
    _modelAnalytics->SessionsCountArea = 0;
}

void AnalyticsService::AddRegularMoneyBubbleCaught() { ++_modelAnalytics->MoneyBubblesCaughtCount; }
void AnalyticsService::AddGoldenMoneyBubbleCaught() { ++_modelAnalytics->GoldenBubblesCaughtCount; }

void AnalyticsService::AddDonatedUsd(float usd) {
    _modelAnalytics->DonatedUsdSinceGameRestart += usd;
    _modelAnalytics->DonatedUsdTotal += usd;
}

void AnalyticsService::AddPiggyPurchase() { ++_modelAnalytics->PiggyPurchasesCount; }

void AnalyticsService::SetReportedGameVersionAndAbMode(const std::string& version, shell::EAbMode mode) {
    _modelAnalytics->ReportedGameVersion = version;
    _modelAnalytics->ReportedAbMode = mode;
}

void AnalyticsService::SetNextOnBoardStep() { ++_modelAnalytics->OnBoardStep; }

void AnalyticsService::AddSession() {
    ++_modelAnalytics->SessionsCountTotal;
    ++_modelAnalytics->SessionsCountArea;
}

void AnalyticsService::AddSubsTakenReward() { ++_modelAnalytics->SubsRewardsTakenCount; }

// The same amount goes to both counts: with the id at 2 and the total at 10, buying 3 gives 5 and
// 13.
void AnalyticsService::AddSupplyPurchase(shell::ESupplyId id, int count) {
    _modelAnalytics->SuppliesPurchasesCountMap[id] += count;
    _modelAnalytics->SuppliesPurchasesTotalCount += count;
}

void AnalyticsService::AddCompletedTask(shell::ETaskType type) {
    ++_modelAnalytics->TasksCompletedCountMap[type];
    ++_modelAnalytics->TasksCompletedCountTotal;
}

// Lifetime totals, per-key counts and the per-area counts are left alone here.
void AnalyticsService::SetNewGameRestart() {
    ++_modelAnalytics->GameRestartsCount;
    _modelAnalytics->DonatedUsdSinceGameRestart = 0;
    _modelAnalytics->AdWatchedCountSinceGameRestart = 0;
    _modelAnalytics->GameRestartLastTimeInGameSecs = 0;
}

}  // namespace tapcast::features
