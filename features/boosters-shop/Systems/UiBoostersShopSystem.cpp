/*
 * Init resolves the services, the badge button and the screen; Run then answers openings, tab
 * requests and gold changes. The button and the screen may each be absent on their own: without
 * the screen the badge still updates, and without the button the tabs still work.
 */
#include "features/boosters-shop/Systems/UiBoostersShopSystem.h"

#include "features/boosters-shop/UI/UiBoostersShopButton.h"
#include "features/boosters-shop/UI/UiBoostersShopScreen.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

void UiBoostersShopSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _upgrades = &context.Services().Get<UpgradesService>();
    _supplies = &context.Services().Get<SuppliesService>();
    if (_mainPanels)
        if (ui::UiBotPanel* bot = _mainPanels(context).BotPanel.Get(); bot != nullptr && bot->BoostersShopButton().IsSet())
            _button = &bot->BoostersShopButton().As<UiBoostersShopButton>();
    _screen = FindBoostersShopScreen(_screens, context, "UiBoostersShopSystem");
    // Fills the badge at once, as Run touches it only after a gold change.
    UpdateIndicator();
}

void UiBoostersShopSystem::Run() {
    if (_screen != nullptr) {
        // Openings come before tab requests, so a request made in the opening frame decides the
        // final tab; both are reported, in that order.
        if (shell::EventExtensions::IsShown<UiBoostersShopScreen>(_screenShownEvent)) {
            _screen->ShowUpgradesTab();
            shell::EUpgradeId first{};
            // The id is meaningful only when the call returns true; otherwise the scroll position
            // is left alone.
            if (_upgrades->TryGetFistPurchaseReady(first)) _screen->ScrollUpgradesTo(first);
            _tabShownEvent->Add().IsSupplies = false;
        }
        for (const BoostersShopTabSwitchCmd& cmd : _tabSwitchCmd) {
            if (cmd.IsSupplies)
                _screen->ShowSuppliesTab();
            else
                _screen->ShowUpgradesTab();
            _tabShownEvent->Add().IsSupplies = cmd.IsSupplies;
        }
    }
    if (!_goldChangedEvent->IsEmpty()) UpdateIndicator();
}

// With 2 ready upgrades and 3 ready supplies the badge gets 5.
int UiBoostersShopSystem::ReadyCount() const { return _upgrades->GetPurchaseReadyCount() + _supplies->GetPurchaseReadyCount(); }

void UiBoostersShopSystem::UpdateIndicator() const {
    if (_button != nullptr) _button->SetIndicatorValue(ReadyCount());
}

}  // namespace tapcast::features
