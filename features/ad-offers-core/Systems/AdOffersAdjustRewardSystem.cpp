/*
 * Passes the outcome of money and gold offers on to RewardsService. Run reports timeouts and
 * refusals first and applied rewards after them, so when both meet in one run for the same offer,
 * the acceptance is reported last.
 */
#include "features/ad-offers-core/Systems/AdOffersAdjustRewardSystem.h"

#include "features/rewards/Services/RewardsService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void AdOffersAdjustRewardSystem::Init(plix::IPlixSystemsInitData& initData) {
    _rewards = &shell::AsContextForSystems(initData).Services().Get<RewardsService>();
}

// Offers other than money and gold fall through without a report.
void AdOffersAdjustRewardSystem::ReportDeniedOrTimeout(shell::EOfferId id) {
    if (id == shell::EOfferId::AdMoney) _rewards->ReportAdMoneyDeniedOrTimeout();
    else if (id == shell::EOfferId::AdGold) _rewards->ReportAdGoldDeniedOrTimeout();
}

void AdOffersAdjustRewardSystem::Run() {
    for (const ShortOfferTimeoutEvent& e : _timeoutEvent) ReportDeniedOrTimeout(e.Id);
    for (const AdOfferDeniedEvent& e : _deniedEvent) ReportDeniedOrTimeout(e.Id);
    for (const RewardAppliedEvent& e : _rewardAppliedEvent) {
        // The source placement is optional and has to be tested before it is dereferenced below.
        if (!e.SourceAdId) continue;
        if (*e.SourceAdId == shell::EAdId::AdGold) _rewards->ReportAdGoldAccepted();
        else if (*e.SourceAdId == shell::EAdId::AdMoney) _rewards->ReportAdMoneyAccepted();
    }
}

}  // namespace tapcast::features
