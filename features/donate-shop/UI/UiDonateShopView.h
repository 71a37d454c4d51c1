#pragma once
// The views of the donation shop, laid out in advance in the screen; configuration picks one
// at start. The base view holds the piggy bank and the close button; the simple view adds
// nothing. The gold packs and their store buttons come with the purchase flow.

#include <string_view>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/UI/UiDonateShopPiggyItem.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiDonateShopView : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<UiDonateShopPiggyItem> _piggyItem;
    platform::scene::Ref<ui::UiButton> _closeButton;

    // The piggy item, and the close button adding a hide of the shop.
    virtual void InitScreen(const shell::IContextForUi& context, const ConfigDonates& configDonates);
    virtual void FreeScreen() {}
    virtual void OnPreShow();
    virtual void OnPreHide();

    UiDonateShopPiggyItem& GetPiggy() const { return _piggyItem.Require(); }
    // The view's class name, for the shop's messages.
    virtual std::string_view ClassName() const = 0;

protected:
    UiDonateShopView() = default;

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

// Gold packs and the piggy bank only.
class UiDonateShopSimpleView final : public UiDonateShopView {
public:
    static constexpr std::string_view kClassName = "UiDonateShopSimpleView";
    std::string_view ClassName() const override { return kClassName; }
};

}  // namespace tapcast::features
