#pragma once
// The boosters shop's flow: every opening shows the upgrades tab, scrolled to the lowest
// affordable upgrade when there is one, and reports it; every tab request switches (or keeps)
// the tab and reports it; every gold change updates the bottom-panel badge with what the gold
// buys now (ready upgrades plus supplies at their single price, whatever the bulk mode).

#include "features/boosters-shop/Commands/BoostersShopTabSwitchCmd.h"
#include "features/boosters-shop/Events/BoostersShopTabShownEvent.h"
#include "features/boosters-shop/Systems/BoostersShopScreenAccess.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class SuppliesService;
class UiBoostersShopButton;
class UiBoostersShopScreen;
class UpgradesService;

class UiBoostersShopSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    UiBoostersShopSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels, BoostersShopScreensAccess screens)
        : _mainPanels(std::move(mainPanels)), _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // Ready upgrades plus supplies affordable at their single price.
    int ReadyCount() const;

private:
    void UpdateIndicator() const;

    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<BoostersShopTabSwitchCmd, plix::Consume> _tabSwitchCmd{this};
    plix::Pool<shell::GoldChangedEvent, plix::Consume> _goldChangedEvent{this};
    plix::Pool<BoostersShopTabShownEvent, plix::Produce> _tabShownEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    BoostersShopScreensAccess _screens;
    UpgradesService* _upgrades = nullptr;
    SuppliesService* _supplies = nullptr;
    UiBoostersShopButton* _button = nullptr;
    UiBoostersShopScreen* _screen = nullptr;
};

}  // namespace tapcast::features
