#pragma once
// The fireboost's icon on the right offers column: shown with its timer while the fireboost
// is going (refreshed twice a second), hidden when it pauses or stops. A tap on the offer
// icon while the fireboost is not going opens the offer screen and closes the short offer.

#include "features/short-offers/Commands/ShortOfferRemoveCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/FireboostStateChangedEvent.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::platform {
class FrameHost;
}
namespace tapcast::ui {
class UiIconsPanel;
}

namespace tapcast::features {

class FireboostService;
class UiAdFireboostScreen;

class UiFireboostIconSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiAdFireboostScreen>();
    static constexpr double kRefreshSecs = 0.5;

    // Throws std::invalid_argument without an access.
    explicit UiFireboostIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::FireboostStateChangedEvent, plix::Consume> _stateChangedEvent{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<ShortOfferRemoveCmd, plix::Produce> _shortOfferRemoveCmd{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    ui::UiIconsPanel* _panel = nullptr;
    FireboostService* _fireboost = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    double _nextRefresh = 0;
};

}  // namespace tapcast::features
