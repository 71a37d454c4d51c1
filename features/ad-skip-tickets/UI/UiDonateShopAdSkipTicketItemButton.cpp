/*
 * Connects one button to a tap callback and draws its sprite and cost text, skipping any scene
 * reference that is not set.
 */
#include "features/ad-skip-tickets/UI/UiDonateShopAdSkipTicketItemButton.h"

#include <utility>

#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/scene/CloneMap.h"

namespace tapcast::features {

void UiDonateShopAdSkipTicketItemButton::Init(const shell::IContextForUi& context, std::function<void()> cbTap) {
    ui::UiButton* button = _button.Get();
    if (button == nullptr) return;
    button->Init(context);
    button->UpdateOnClick([tap = std::move(cbTap)] {
        if (tap) tap();
    });
}

void UiDonateShopAdSkipTicketItemButton::SetPurchaseReadyState(bool isReady, int cost) {
    // Readiness changes the sprite alone; the cost is written either way and the click handler
    // stays in place.
    if (platform::scene::Image* image = _image.Get()) image->SetSprite(isReady ? _greenSprite : _greySprite);
    if (platform::scene::Label* text = _text.Get())
        text->SetText(shell::StrHelper::SizedInUI(shell::StrHelper::GoldIcon, kGoldIconSize) +
                      shell::StrNumbExtension::StrNumb(cost, 1, true));
}

// A new scene reference must be added here too, or a clone could keep pointing at the original's
// object. The sprites are plain strings and need no remapping.
void UiDonateShopAdSkipTicketItemButton::RemapReferences(const platform::scene::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(_image);
    map.Remap(_text);
    map.Remap(_button);
}

}  // namespace tapcast::features
