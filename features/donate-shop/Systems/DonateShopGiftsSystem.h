#pragma once
// The shop's free gifts, on only with the extended shop: a take command grants its gift while
// it is ready and starts its cooldown; the cooldowns count down once a second on the clock
// that includes the time the app was closed. Each gift's change of state is announced.

#include "features/donate-shop/Commands/DonatesShopGiftTakeCmd.h"
#include "features/donate-shop/Events/DonateShopGoldGiftStateChangedEvent.h"
#include "features/donate-shop/Events/DonateShopMoneyGiftStateChangedEvent.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class ConfigDonates;
class DonateShopGiftsService;
class RewardsService;

class DonateShopGiftsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kCountDownSecs = 1;

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void Take(bool isGold);

    plix::Pool<DonatesShopGiftTakeCmd, plix::Consume> _takeCmd{this};
    plix::Pool<RewardApplyCmd, plix::Produce> _rewardApplyCmd{this};
    plix::Pool<DonateShopMoneyGiftStateChangedEvent, plix::Produce> _moneyChangedEvent{this};
    plix::Pool<DonateShopGoldGiftStateChangedEvent, plix::Produce> _goldChangedEvent{this};

    const ConfigDonates* _config = nullptr;
    DonateShopGiftsService* _gifts = nullptr;
    RewardsService* _rewards = nullptr;
    shell::ITimer* _timer = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
