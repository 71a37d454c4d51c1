#pragma once
// Turns each gift command into a reward command: the configured gift made fixed now, with the
// video multiplier when the player watched a video (or spent a ticket) for it, from the gift
// offer.

#include "features/gift/Commands/GiftApplyRewardCmd.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class ConfigAdOffers;
class RewardsService;

class GiftRewardSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<GiftApplyRewardCmd, plix::Consume> _applyCmd{this};
    plix::Pool<RewardApplyCmd, plix::Produce> _rewardApplyCmd{this};

    const ConfigAdOffers* _config = nullptr;
    RewardsService* _rewards = nullptr;
};

}  // namespace tapcast::features
