#pragma once
// The purchase flow: hands the first purchase request of a frame to the payments module (one
// purchase at a time; every other request only gets its loading callback), then turns at
// most one finished purchase per frame into game effects: a new successful purchase is
// recorded with its dollars, its reward applied in the next frame and reported Done; a
// cancelled or failed one is reported and grants nothing; a restored one gives back only its
// no-ads effects.

#include <functional>
#include <optional>

#include "features/donate/Commands/DonateRequestCmd.h"
#include "features/donate/Events/DonateNoAdsFullRewardAppliedEvent.h"
#include "features/donate/Events/DonateNoAdsRewardAppliedEvent.h"
#include "features/donate/Events/DonateStatusEvent.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/DonateDoneEvent.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::modules {
class PaymentsManager;
class PurchaseResult;
}

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class AnalyticsManager;
class ConfigDonates;
class ConfigDonatesProducts;
class DonateService;
class RewardsService;

class DonateSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsProcessing() const { return _processingId.has_value(); }

private:
    void HandleRequests();
    void HandleResult();
    void HandleResult(const modules::PurchaseResult& result);
    void ApplyReward(shell::EDonateId id, bool isRestored);
    void EndProcessing();

    plix::Pool<DonateRequestCmd, plix::Consume> _donateRequestCmd{this};
    plix::Pool<DonateStatusEvent, plix::Produce> _donateStatusEvent{this};
    plix::Pool<shell::DonateDoneEvent, plix::Produce> _donateDoneEvent{this};
    plix::Pool<DonateNoAdsRewardAppliedEvent, plix::Produce> _noAdsRewardAppliedEvent{this};
    plix::Pool<DonateNoAdsFullRewardAppliedEvent, plix::Produce> _noAdsFullRewardAppliedEvent{this};
    plix::Pool<RewardApplyCmd, plix::Produce, plix::NotOneFrame> _rewardApplyCmd{this};

    const ConfigDonates* _configDonates = nullptr;
    const ConfigDonatesProducts* _configDonatesProducts = nullptr;
    DonateService* _donateService = nullptr;
    RewardsService* _rewardsService = nullptr;
    const shell::ModelGame* _modelGame = nullptr;
    modules::PaymentsManager* _paymentsManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;

    std::optional<shell::EDonateId> _processingId;
    std::function<void()> _processingCbLoadingEnd;
};

}  // namespace tapcast::features
