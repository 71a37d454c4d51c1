#pragma once
// The boosters shop: the gold shop of the main screen, with its upgrades and supplies tabs,
// two tab buttons, the tab animation and a close button. Closing hides both tabs, so every
// opening starts from the upgrades tab again (the shop's system shows it).

#include "features/boosters-shop/Commands/BoostersShopTabSwitchCmd.h"
#include "features/boosters-shop/UI/UiBoostersTabsAnim.h"
#include "features/supplies/UI/UiSuppliesTab.h"
#include "features/upgrades/UI/UiUpgradesTab.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiBoostersShopScreen final : public ui::UiScreenBase {
public:
    // Scene fields.
    platform::scene::Ref<UiUpgradesTab> _upgradesTab;
    platform::scene::Ref<UiSuppliesTab> _suppliesTab;
    platform::scene::Ref<UiBoostersTabsAnim> _tabsAnim;
    platform::scene::Ref<ui::UiButton> _upgradesTabButton;
    platform::scene::Ref<ui::UiButton> _suppliesTabButton;
    platform::scene::Ref<ui::UiButton> _closeButton;

    UiUpgradeItem& GetUpgrade(shell::EUpgradeId id) const { return _upgradesTab.Require().Get(id); }
    UiSupplyItem& GetSupply(shell::ESupplyId id) const { return _suppliesTab.Require().Get(id); }
    void ScrollUpgradesTo(shell::EUpgradeId id) const { _upgradesTab.Require().ScrollTo(id); }
    void SetSuppliesBulkMode(bool isBulkMode) const { _suppliesTab.Require().SetBulkMode(isBulkMode); }
    // Nothing when that tab is shown already; otherwise the other tab hidden, this one shown
    // and the animation towards it.
    void ShowUpgradesTab();
    void ShowSuppliesTab();

    UiUpgradesTab& UpgradesTab() const { return _upgradesTab.Require(); }
    UiSuppliesTab& SuppliesTab() const { return _suppliesTab.Require(); }
    UiBoostersTabsAnim& TabsAnim() const { return _tabsAnim.Require(); }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override;

private:
    plix::PlixSignal<BoostersShopTabSwitchCmd>* _tabsSwitchCmd = nullptr;
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

}  // namespace tapcast::features
