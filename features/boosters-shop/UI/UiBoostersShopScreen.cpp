/*
 * Owns the switching between the two tabs while its buttons only post commands. A tab button's
 * command goes to the shop's system, which calls back the matching show method and reports the
 * tab, so a tap and a request from elsewhere take the same path.
 */
#include "features/boosters-shop/UI/UiBoostersShopScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiBoostersShopScreen::InitScreen(shell::IContextForUi& context) {
    _tabsSwitchCmd = &context.PlixSignals().Get<BoostersShopTabSwitchCmd>();
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _upgradesTab.Require().Init(context);
    _suppliesTab.Require().Init(context);
    _tabsAnim.Require().Init();
    const auto init = [&context](ui::UiButton& button, std::function<void()> action) {
        button.Init(context);
        button.UpdateOnClick(std::move(action));
    };
    init(_upgradesTabButton.Require(), [this] { _tabsSwitchCmd->Add().IsSupplies = false; });
    init(_suppliesTabButton.Require(), [this] { _tabsSwitchCmd->Add().IsSupplies = true; });
    init(_closeButton.Require(), [this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiBoostersShopScreen>(); });
}

// Both tabs must end up hidden: a tab left shown would make the next show method return early,
// without showing or animating it.
void UiBoostersShopScreen::OnPreHide() {
    _upgradesTab.Require().Hide();
    _suppliesTab.Require().Hide();
}

void UiBoostersShopScreen::ShowUpgradesTab() {
    UiUpgradesTab& upgrades = _upgradesTab.Require();
    // A repeated request stops here, so the animation does not restart.
    if (upgrades.IsShown) return;
    UiSuppliesTab& supplies = _suppliesTab.Require();
    // At an opening neither tab is shown, so there is nothing to hide.
    if (supplies.IsShown) supplies.Hide();
    upgrades.Show();
    _tabsAnim.Require().ToUpgrades();
}

void UiBoostersShopScreen::ShowSuppliesTab() {
    UiSuppliesTab& supplies = _suppliesTab.Require();
    if (supplies.IsShown) return;
    UiUpgradesTab& upgrades = _upgradesTab.Require();
    if (upgrades.IsShown) upgrades.Hide();
    supplies.Show();
    _tabsAnim.Require().ToSupplies();
}

}  // namespace tapcast::features
