#pragma once
// The multi-reward video offer's rules. It starts once the player is in the configured area
// (at the start of the game or at the relocation into it); a video earned for it unlocks the
// next reward (one a frame, only while a video may be watched), a tap takes an unlocked one
// (paid next frame with the source Ad), gold buys a new set, and on whole-second ticks of
// game time, time away included, the refresh countdown (running once a reward is unlocked)
// and the ad cooldown count down. The no-ads-full purchase unlocks every reward; for its
// owner the offer ends when the set's refresh countdown runs out, or at once before it
// started. Not configured or ended, the system stays idle.

#include "features/ad-multi-rv/Commands/AdMultiRvPurchaseRefreshRewardsCmd.h"
#include "features/ad-multi-rv/Commands/AdMultiRvRewardTakeCmd.h"
#include "features/ad-multi-rv/Commands/AdMultiRvRewardUnlockCmd.h"
#include "features/ad-multi-rv/Events/AdMultiRvAdReadyEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRefreshedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRewardTakenEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRewardUnlockedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvStartedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvStateChangedEvent.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/GoldChangedEvent.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class AdMultiRvService;
class AreaService;
class ConfigAdMultiRv;
class GoldService;
class NoAdsFullService;
class RewardsService;

class AdMultiRvSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool ShouldRun() const { return _shouldRun; }

private:
    void Start();
    void TakeRewards();
    void Tick();
    void StateChanged() { _stateChangedEvent->Add(); }

    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<NoAdsFullPurchasedEvent, plix::Consume> _noAdsFullPurchasedEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<AdMultiRvPurchaseRefreshRewardsCmd, plix::Consume> _purchaseRefreshCmd{this};
    plix::Pool<AdMultiRvRewardTakeCmd, plix::Consume> _takeCmd{this};
    plix::Pool<AdMultiRvRewardUnlockCmd, plix::Consume> _unlockCmd{this};
    plix::Pool<RewardApplyCmd, plix::Produce, plix::NotOneFrame> _rewardApplyCmd{this};
    plix::Pool<shell::GoldChangedEvent, plix::Produce> _goldChangedEvent{this};
    plix::Pool<AdMultiRvStartedEvent, plix::Produce> _startedEvent{this};
    plix::Pool<AdMultiRvRefreshedEvent, plix::Produce> _refreshedEvent{this};
    plix::Pool<AdMultiRvRewardUnlockedEvent, plix::Produce> _unlockedEvent{this};
    plix::Pool<AdMultiRvRewardTakenEvent, plix::Produce> _takenEvent{this};
    plix::Pool<AdMultiRvAdReadyEvent, plix::Produce> _adReadyEvent{this};
    plix::Pool<AdMultiRvStateChangedEvent, plix::Produce> _stateChangedEvent{this};

    const ConfigAdMultiRv* _config = nullptr;
    AdMultiRvService* _service = nullptr;
    const NoAdsFullService* _noAdsFull = nullptr;
    const AreaService* _area = nullptr;
    GoldService* _gold = nullptr;
    RewardsService* _rewards = nullptr;
    shell::ITimer* _timer = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
