#pragma once
// Turns each taken stage reward into a reward command: the stage reward made fixed now, with
// the video multiplier when the player watched one.

#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/subscribers/Commands/SubsApplyStageRewardCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class ConfigSubs;
class RewardsService;

class SubsApplyStageRewardSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<SubsApplyStageRewardCmd, plix::Consume> _applyCmd{this};
    plix::Pool<RewardApplyCmd, plix::Produce> _rewardApplyCmd{this};

    const ConfigSubs* _config = nullptr;
    RewardsService* _rewards = nullptr;
};

}  // namespace tapcast::features
