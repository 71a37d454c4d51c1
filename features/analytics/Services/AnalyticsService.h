#pragma once
// The one gate to the saved analytics counters (ModelAnalytics): the analytics systems and the
// few features that report a total read and change them only here. A game restart keeps the
// analytics model; the service is built again with the new game model.
//
//   analytics.AddWatchedAd(EAdId::AdSubsMoney);       // three counters and the placement's count
//   int since = analytics.WatchedAdsCountSinceGameRestart();
//
// A per-key count reads 0 for a key never counted and adds no key.

#include <optional>
#include <string>
#include <string_view>

#include "game/shell/models/EAdOfferType.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EAbMode.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/ETaskType.h"

namespace tapcast::shell {
struct ModelAnalytics;
struct ModelGame;
}  // namespace tapcast::shell

namespace tapcast::features {

class AnalyticsService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AnalyticsService";

    using EAdOfferType = shell::EAdOfferType;

    // ---- reads ----
    bool IsFireboostGiftReported() const;
    bool IsOfferShownAtLeastOnce(EAdOfferType type) const;
    int GetOfferAcceptsCount(EAdOfferType type) const;
    int GetOfferDeniesBeforeAcceptCount(EAdOfferType type) const;
    // Accepted over shown; 0 / 0 (nothing shown yet) is NaN, which every whole-percent report
    // turns into 0.
    float OffersAcceptRate() const;
    int WatchedAdsCountTotal() const;
    int WatchedAdsCountArea() const;
    int WatchedAdsCountSinceGameRestart() const;
    int GetWatchedAdCount(shell::EAdId id) const;
    int GetWatchedAdSupplyReceivedCount(shell::ESupplyId id) const;
    int AdSkipTicketUsedTotal() const;
    int AdSkipTicketCurrentBalance() const;  // the game model's ticket balance
    int AdSkipTicketTotalGained() const;     // the game model's lifetime ticket gains
    int SessionsCountTotal() const;
    int SessionsCountArea() const;
    int RegularBubbleCaughtCount() const;
    int GoldenBubbleCaughtCount() const;
    int PiggyPurchasesCount() const;
    const std::string& ReportGameVersion() const;
    shell::EAbMode ReportedAbMode() const;
    int OnBoardStep() const;
    int SubsRewardsTakenCount() const;
    int GetSupplyPurchasesCount(shell::ESupplyId id) const;
    int SuppliesPurchasesCountTotal() const;
    int GetCompletedTaskCount(shell::ETaskType type) const;
    int CompletedTasksCountTotal() const;
    float DonatedUsdSinceGameRestart() const;
    float DonatedUsdTotal() const;
    int GameRestartsCount() const;
    // The game model's seconds minus the stamp of the last restart.
    float GameSecsSinceLastGameRestart() const;

    // ---- changes ----
    void SetFireboostGiftReported();
    void AddOfferShown(EAdOfferType type);
    void AddOfferAccepted(EAdOfferType type);  // also ends the kind's run of refusals
    void AddOfferDenied(EAdOfferType type);
    void AddWatchedAd(shell::EAdId id, std::optional<shell::ESupplyId> supply = std::nullopt);
    void AddAdSkipTicketUsed();
    void SetNewArea();  // at each relocation: the area's ads and sessions from 0
    void AddRegularMoneyBubbleCaught();
    void AddGoldenMoneyBubbleCaught();
    void AddDonatedUsd(float usd);
    void AddPiggyPurchase();
    void SetReportedGameVersionAndAbMode(const std::string& version, shell::EAbMode mode);
    void SetNextOnBoardStep();
    void AddSession();
    void AddSubsTakenReward();
    void AddSupplyPurchase(shell::ESupplyId id, int count);
    void AddCompletedTask(shell::ETaskType type);
    // A game restart, read by the restart for its report first: one more restart, the
    // dollars and ads since it from 0. The game model is about to be replaced by a new one
    // whose seconds start from 0, so the stamp is 0 too: the seconds since this restart are
    // the new game's own (a stamp from the old game would make them wrong, even negative).
    void SetNewGameRestart();

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _modelGame = nullptr;
    shell::ModelAnalytics* _modelAnalytics = nullptr;
};

}  // namespace tapcast::features
