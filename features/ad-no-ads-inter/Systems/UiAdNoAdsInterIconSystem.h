#pragma once
// The cumulative no-interstitials offer's side icon on the right column: put up when the
// pacing asks for it after an interstitial, taken down when the offer's screen shows. It has
// no time-out of its own.

#include "features/short-offers/Commands/AdShowOfferIconCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::ui {
class UiIconsPanel;
}

namespace tapcast::features {

class UiAdNoAdsInterIconSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiAdNoAdsInterIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanels(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<AdShowOfferIconCmd, plix::Consume> _showOfferIconCmd{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    ui::UiIconsPanel* _column = nullptr;
};

}  // namespace tapcast::features
