/*
 * Draws one reward row and lets it be cloned. A row goes through Prepare once, which records where
 * the icon normally sits, and can then be given new content by Configure as often as needed.
 */
#include "features/donate-offer-special/UI/UiDonateOfferSpecialItem.h"

#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/scene/CloneMap.h"

namespace tapcast::features {

// The icon's rectangle and default position are not copied, so a clone needs its own Prepare.
UiDonateOfferSpecialItem::UiDonateOfferSpecialItem(const UiDonateOfferSpecialItem& other)
    : Cloneable(other),
      _plusSign(other._plusSign),
      _icon(other._icon),
      _text(other._text),
      _centeredIconPosition(other._centeredIconPosition) {}

// A scene reference added to the copy constructor belongs here too, or the clone would go on
// pointing at the source row's object.
void UiDonateOfferSpecialItem::RemapReferences(const platform::scene::CloneMap& map) {
    map.Remap(_plusSign);
    map.Remap(_icon);
    map.Remap(_text);
}

void UiDonateOfferSpecialItem::Prepare() {
    platform::scene::Image* icon = _icon.Get();
    _iconRectTransform = icon != nullptr ? icon->Owner().GetRectTransform() : nullptr;
    // Must be read before Configure first centres the icon, or the centred position would be taken
    // as the default.
    if (platform::scene::RectTransform* rt = _iconRectTransform.Get()) _defaultIconPosition = rt->AnchoredPosition();
}

void UiDonateOfferSpecialItem::Configure(const std::string& sprite, const std::string& text, bool showSign, bool iconOnly) {
    if (!sprite.empty()) _icon.Require().SetSprite(sprite);
    const bool showText = !text.empty() && !iconOnly;
    if (platform::scene::Label* label = _text.Get()) {
        if (showText) label->SetText(text);
        label->Owner().SetActive(showText);
    }
    shell::SceneObjectExtensions::SetActiveSafe(_plusSign.Get(), showSign);
    // Written in both cases, so a row that was centred returns to its default place when reused
    // with a text.
    if (platform::scene::RectTransform* rt = _iconRectTransform.Get())
        rt->SetAnchoredPosition(iconOnly ? _centeredIconPosition : _defaultIconPosition);
}

std::array<platform::scene::Vector3, 4> UiDonateOfferSpecialItem::GetIconWorldCorners() const {
    if (const platform::scene::RectTransform* rt = _iconRectTransform.Get()) return rt->GetWorldCorners();
    return {};
}

}  // namespace tapcast::features
