#pragma once
// The progressive gold chain: each take command (one a frame) pays the next gold reward of
// the chain's area with the source Ad; the first reward starts the cooldown at its full
// length, counted on game time with time away. A player without no-ads-full gets the screen
// closed after each reward and a new chain when the cooldown ends; an owner takes the rewards
// one after another with the screen open, and the offer switches off when the list is used up
// or the cooldown ends. Before a chain begins, its area follows the current one.

#include "features/ad-progressive-gold/Commands/AdProgressiveGoldTakeRewardCmd.h"
#include "features/ad-progressive-gold/Events/AdProgressiveGoldStateChangedEvent.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/AudioPlayCmd.h"

namespace tapcast::shell {
class ITimer;
class ScreensService;
}  // namespace tapcast::shell

namespace tapcast::features {

class AdProgressiveService;
class AreaService;
class NoAdsFullService;
class RewardsService;

class AdProgressiveGoldSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void TakeReward();
    void HideScreen();

    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<AdProgressiveGoldTakeRewardCmd, plix::Consume> _takeRewardCmd{this};
    plix::Pool<RewardApplyCmd, plix::Produce, plix::NotOneFrame> _rewardApplyCmd{this};
    plix::Pool<shell::AudioPlayCmd, plix::Produce> _audioPlayCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};
    plix::Pool<AdProgressiveGoldStateChangedEvent, plix::Produce> _stateChangedEvent{this};

    AdProgressiveService* _service = nullptr;
    const AreaService* _area = nullptr;
    const NoAdsFullService* _noAdsFull = nullptr;
    const shell::ScreensService* _screens = nullptr;
    RewardsService* _rewards = nullptr;
    shell::ITimer* _timer = nullptr;
};

}  // namespace tapcast::features
