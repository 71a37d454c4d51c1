#pragma once
// Hands every flying-reward command to the head-up display's flying-rewards layer, in pool
// order, then deletes them all. The layer belongs to the UI context of a layer above this
// one, so the system is given how to reach it.

#include <functional>

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "ui/flying/FlyingRewardCmd.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::ui {

class UiFlyingRewardsPanel;

class UiCollectRewardPanelSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    using PanelAccess = std::function<UiFlyingRewardsPanel&(shell::IContextForSystems&)>;

    // Throws std::invalid_argument for an empty accessor.
    explicit UiCollectRewardPanelSystem(PanelAccess panelAccess);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<FlyingRewardCmd, plix::Consume, plix::NotOneFrame> _flyingRewardsCmd{this};

    PanelAccess _panelAccess;
    UiFlyingRewardsPanel* _uiFlyingRewardsPanel = nullptr;
};

}  // namespace tapcast::ui
