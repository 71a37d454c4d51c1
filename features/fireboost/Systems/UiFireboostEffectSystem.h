#pragma once
// Shows the fireboost effect while the fireboost is going, laid out between the top and
// bottom panels. Without an effect placed on the main panels it does nothing.

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/FireboostStateChangedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class UiFireboostEffect;

class UiFireboostEffectSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Throws std::invalid_argument without an access.
    explicit UiFireboostEffectSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::FireboostStateChangedEvent, plix::Consume> _stateChangedEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    UiFireboostEffect* _effect = nullptr;
};

}  // namespace tapcast::features
