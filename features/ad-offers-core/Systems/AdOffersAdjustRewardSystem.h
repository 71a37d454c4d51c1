#pragma once
// Sizes the money and gold offers by how they were treated: each refusal or run-out adds one
// to the offer's denial count, each taken reward sets it back to 0.

#include "features/ad-offers-core/Events/AdOfferDeniedEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/short-offers/Events/ShortOfferTimeoutEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

class RewardsService;

class AdOffersAdjustRewardSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void ReportDeniedOrTimeout(shell::EOfferId id);

    plix::Pool<ShortOfferTimeoutEvent, plix::Consume> _timeoutEvent{this};
    plix::Pool<AdOfferDeniedEvent, plix::Consume> _deniedEvent{this};
    plix::Pool<RewardAppliedEvent, plix::Consume> _rewardAppliedEvent{this};

    RewardsService* _rewards = nullptr;
};

}  // namespace tapcast::features
