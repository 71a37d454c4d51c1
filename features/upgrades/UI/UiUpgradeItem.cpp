/*
 * Wires one upgrade row to its id and turns taps on its button into purchase commands. Init must
 * run before a tap can be handled, as it stores the signal and id that OnPurchaseTap uses.
 */
#include "features/upgrades/UI/UiUpgradeItem.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/EnumTextKey.h"
#include "game/shell/helpers/LocalizationHelper.h"

namespace tapcast::features {

void UiUpgradeItem::Init(const shell::IContextForUi& context, shell::EUpgradeId id) {
    _purchaseCmd = &context.PlixSignals().Get<UpgradePurchaseCmd>();
    _id = id;
    _infoView.Require().Init(id);
    _lvlView.Require().Init(id);
    _nameText.Require().SetText(shell::LocalizationHelper::GetString(shell::EnumTextKey("upgrade_", id, "_name")));
    // Without the upgrades assets the icon keeps what the scene gave it.
    if (const auto& assets = context.Assets().Upgrades) {
        platform::scene::Image& icon = _iconImage.Require();
        icon.SetSprite(assets->GetIcon(id));
        // Follows SetSprite because the native size comes from the sprite.
        icon.SetNativeSize();
    }
    // The callback captures this, so the row must outlive the button's click action.
    _purchaseButton.Require().Init(context, [this] { OnPurchaseTap(); });
}

void UiUpgradeItem::OnPurchaseTap() { _purchaseCmd->Add().Id = _id; }

}  // namespace tapcast::features
