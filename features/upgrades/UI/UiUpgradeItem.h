#pragma once
// One row of the upgrades tab: the upgrade's name and icon, its description with the framed
// per-level percent, its level view and its buy button, whose tap asks to buy one level
// (whether or not the gold suffices: the purchase then opens the donation shop).

#include "features/upgrades/Commands/UpgradePurchaseCmd.h"
#include "features/upgrades/UI/UiUpgradeItemButton.h"
#include "features/upgrades/UI/UiUpgradeItemInfo.h"
#include "features/upgrades/UI/UiUpgradeItemLvl.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/types/EUpgradeId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiUpgradeItem final : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _rt;
    platform::scene::Ref<platform::scene::Label> _nameText;
    platform::scene::Ref<platform::scene::Image> _iconImage;
    platform::scene::Ref<UiUpgradeItemInfo> _infoView;
    platform::scene::Ref<UiUpgradeItemLvl> _lvlView;
    platform::scene::Ref<UiUpgradeItemButton> _purchaseButton;

    // Name "upgrade_<id>_name", the icon of the upgrades assets at its native size, the button.
    void Init(const shell::IContextForUi& context, shell::EUpgradeId id);
    // The y of the row's anchored position in the list.
    float PosY() const { return _rt.Require().AnchoredPosition().y; }

    void SetVisualMultDelta(float visualMultDelta) { _infoView.Require().SetVisualMultDelta(visualMultDelta); }
    void SetPurchaseState(bool isReady, bool isLvlMax, int cost) {
        _purchaseButton.Require().SetPurchaseReadyState(isReady, isLvlMax, cost);
    }
    void SetLvl(int lvl, int lvlMax, float visualPercentDeltaPerLvl) {
        _lvlView.Require().SetLvl(lvl, lvlMax, visualPercentDeltaPerLvl);
    }
    void OnPurchaseTap();

    shell::EUpgradeId Id() const { return _id; }

private:
    plix::PlixSignal<UpgradePurchaseCmd>* _purchaseCmd = nullptr;
    shell::EUpgradeId _id{};
};

}  // namespace tapcast::features
