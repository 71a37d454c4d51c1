/*
 * Turns the showing and hiding of the reward screen into one payout per relocation. AreaService
 * holds both the sum and the given flag, so this system keeps no state of its own between runs.
 * Its output is commands: a money reward when the screen closes, and a request for the screen
 * while the reward is still open.
 */
#include "features/area/Systems/AreaRewardSystem.h"

#include <memory>

#include "features/area/Services/AreaService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void AreaRewardSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _area = &services.Get<AreaService>();
    _screens = &services.Get<shell::ScreensService>();
}

void AreaRewardSystem::Run() {
    // Showing is handled before hiding, so if both events arrive in one run the sum is prepared
    // before it is read.
    if (shell::EventExtensions::IsShown<UiAreaRewardScreen>(_screenShownEvent)) _area->PrepareRelocateReward();
    if (shell::EventExtensions::IsHidden<UiAreaRewardScreen>(_screenHiddenEvent)) {
        auto reward = std::make_shared<shell::RewardMoneyFixed>();
        reward->Amount = _area->RelocateRewardMoney();
        RewardApplyCmd& cmd = _rewardApplyCmd->Add();
        cmd.Reward = std::move(reward);
        cmd.Source = shell::ESource::Relocation;
        // Set ahead of the check below, so the run that grants the money does not ask for the
        // screen again.
        _area->SetRelocateRewardGiven();
    }
    const shell::ScreenType rewardScreen = shell::ScreenType::Of<UiAreaRewardScreen>();
    if (!_area->IsRelocateRewardGiven() && _screens->ShownScreenType() != rewardScreen) {
        shell::ScreenShowCmd& show = _screenShowCmd->Add();
        show.ScreenType = rewardScreen;
        show.OnlyIfNothingShown = true;
    }
}

}  // namespace tapcast::features
