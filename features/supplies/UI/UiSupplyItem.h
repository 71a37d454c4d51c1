#pragma once
// One row of the supplies tab: name, icon, info text, price, the count held, the buy button
// (grey, yet still taking taps, when the gold does not suffice: the purchase then opens the
// donation shop) and the use button (Unable with none held).

#include <string>

#include "features/supplies/Commands/SupplyPurchaseCmd.h"
#include "features/supplies/Commands/SupplyUseCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/models/ESupplyId.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiElementState.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiSupplyItem final : public platform::scene::Component {
public:
    static constexpr int kCountXSize = 24;

    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _nameText;
    platform::scene::Ref<platform::LocalizedTextComponent> _infoTextLocalize;  // SECS, MINS, HOURS, VAL
    platform::scene::Ref<platform::scene::Label> _costText;
    platform::scene::Ref<platform::scene::Image> _iconImage;
    platform::scene::Ref<platform::scene::Label> _countText;
    platform::scene::Ref<ui::UiButton> _purchaseButton;
    platform::scene::Ref<ui::UiElementState> _purchaseButtonState;
    platform::scene::Ref<ui::UiElementState> _useButtonState;

    void Init(const shell::IContextForUi& context, shell::ESupplyId id);
    // The entry "supply_<id>_info": SECS the seconds, MINS and HOURS the whole minutes and
    // hours, VAL the value (the short number form for the rewinds).
    void SetInfo(float duration, float value);
    void SetCost(int cost);
    void SetPurchaseReadyState(bool isReady);
    void SetHaveCount(int count);

    void OnPurchaseTap();
    void OnUseTap();

    shell::ESupplyId Id() const { return _id; }

private:
    static void SetText(platform::scene::Label& label, const std::string& text);

    plix::PlixSignal<SupplyPurchaseCmd>* _purchaseCmd = nullptr;
    plix::PlixSignal<SupplyUseCmd>* _useCmd = nullptr;
    shell::ESupplyId _id{};
    std::string _buffer;
};

}  // namespace tapcast::features
