/*
 * Shows one reward in a fixed place and reuses that place for later rewards. Init records the
 * icon's layout position before Configure can move it, and Configure then picks between that
 * position and the centred one at every call, so a place that held an icon alone goes back to
 * normal with the next reward.
 */
#include "features/donate-offer-triple/UI/UiDonateOfferTripleItem.h"

#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

void UiDonateOfferTripleItem::Init() {
    if (_isInited) return;
    _isInited = true;
    // Without an icon the rectangle stays unset, and the later steps that move or measure it are
    // skipped.
    if (platform::scene::Image* icon = _icon.Get()) _iconRectTransform = icon->Owner().GetRectTransform();
    if (platform::scene::RectTransform* rt = _iconRectTransform.Get()) _defaultIconPosition = rt->AnchoredPosition();
}

// Calls Init itself, so the layout position is known even if nobody called Init before.
void UiDonateOfferTripleItem::Configure(const SimpleRewardItem& item, const std::string* sprite, bool iconOnly) {
    Init();
    _rewardItem = item;
    platform::scene::Image* icon = _icon.Get();
    if (icon != nullptr && sprite != nullptr) icon->SetSprite(*sprite);
    if (platform::scene::Label* text = _text.Get()) {
        const bool hidden = item.RewardText.empty() || iconOnly;
        shell::SceneObjectExtensions::SetActiveSafe(text->Owner(), !hidden);
        if (!hidden) text->SetText(item.RewardText);
    }
    if (platform::scene::RectTransform* rt = _iconRectTransform.Get())
        rt->SetAnchoredPosition(iconOnly ? _centeredIconPosition : _defaultIconPosition);
}

// Returns a reference, so the case without an icon needs a static string that outlives the call.
const std::string& UiDonateOfferTripleItem::IconSprite() const {
    static const std::string kNone;
    const platform::scene::Image* icon = _icon.Get();
    return icon != nullptr ? icon->Sprite() : kNone;
}

std::array<platform::scene::Vector3, 4> UiDonateOfferTripleItem::GetIconWorldCorners() const {
    if (const platform::scene::RectTransform* rt = _iconRectTransform.Get()) return rt->GetWorldCorners();
    return {};
}

}  // namespace tapcast::features
