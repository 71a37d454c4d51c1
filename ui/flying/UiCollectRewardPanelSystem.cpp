/*
 * Passes queued reward commands to the panel and empties their pool. Init must come before Run,
 * because it finds the panel that Run uses without a check.
 */
#include "ui/flying/UiCollectRewardPanelSystem.h"

#include <stdexcept>
#include <utility>

#include "game/shell/contexts/IContextForSystems.h"
#include "ui/flying/UiFlyingRewardsPanel.h"

namespace tapcast::ui {

UiCollectRewardPanelSystem::UiCollectRewardPanelSystem(PanelAccess panelAccess)
    : _panelAccess(std::move(panelAccess)) {
    // Fails at construction, before Init would call the empty accessor.
    if (!_panelAccess) throw std::invalid_argument("UiCollectRewardPanelSystem needs the flying-rewards panel");
}

void UiCollectRewardPanelSystem::Init(plix::IPlixSystemsInitData& initData) {
    _uiFlyingRewardsPanel = &_panelAccess(shell::AsContextForSystems(initData));
}

void UiCollectRewardPanelSystem::Run() {
    if (_flyingRewardsCmd->IsEmpty()) return;
    // The commands go whatever happens while starting: a failing one plays once, not every frame.
    struct DeleteCommands {
        plix::PlixSignal<FlyingRewardCmd>& pool;
        ~DeleteCommands() { pool.DellAll(); }
    } deleteCommands{*_flyingRewardsCmd};
    // The panel's routines take their own copies of the items, so deleting the commands right
    // afterwards does not disturb the flights.
    for (const FlyingRewardCmd& cmd : _flyingRewardsCmd) _uiFlyingRewardsPanel->StartRewardsAnim(cmd.RewardAnimationItemsData);
}

}  // namespace tapcast::ui
