#pragma once
// The money reward after a relocation: fixed when the reward screen is shown, granted when it
// is hidden, and the screen asked for every frame until the reward is given.

#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"

namespace tapcast::shell {
class ScreensService;
}

namespace tapcast::features {

class AreaService;
class UiAreaRewardScreen;

class AreaRewardSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenHiddenEvent, plix::Consume> _screenHiddenEvent{this};
    plix::Pool<RewardApplyCmd, plix::Produce> _rewardApplyCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};

    AreaService* _area = nullptr;
    shell::ScreensService* _screens = nullptr;
};

}  // namespace tapcast::features
