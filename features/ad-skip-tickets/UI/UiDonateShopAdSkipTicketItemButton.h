#pragma once
// The gold purchase button of one ticket pack in the shop: green while the gold pays for it,
// grey otherwise, and tappable either way (a tap without the gold scrolls the shop to its gold
// packs). Its text is the gold icon and the cost.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiDonateShopAdSkipTicketItemButton final
    : public platform::scene::Cloneable<UiDonateShopAdSkipTicketItemButton, platform::scene::Component> {
public:
    static constexpr int kGoldIconSize = 50;

    // Scene fields.
    std::string _greenSprite;
    std::string _greySprite;
    platform::scene::Ref<platform::scene::Image> _image;
    platform::scene::Ref<platform::scene::Label> _text;
    platform::scene::Ref<ui::UiButton> _button;

    void Init(const shell::IContextForUi& context, std::function<void()> cbTap);
    void SetPurchaseReadyState(bool isReady, int cost);

    void RemapReferences(const platform::scene::CloneMap& map) override;
};

}  // namespace tapcast::features
