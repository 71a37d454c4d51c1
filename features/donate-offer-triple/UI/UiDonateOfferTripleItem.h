#pragma once
// One reward place of a triple offer's track: the reward's icon and its text. A no-ads reward
// shows its icon alone, moved to the place's centred position; any other keeps the icon where
// the layout put it.

#include <array>
#include <string>

#include "features/rewards/Services/SimpleRewardItem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Vectors.h"

namespace tapcast::features {

class UiDonateOfferTripleItem final : public platform::scene::Behaviour {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::Image> _icon;
    platform::scene::Ref<platform::scene::Label> _text;
    platform::scene::Vector2 _centeredIconPosition;

    // Finds the icon's rectangle and keeps where the layout put it; once, so a later call
    // after a centred reward keeps the layout's position.
    void Init();
    // Stores the item, shows `sprite` (none: the icon keeps its picture), hides the text when
    // the item has none or `iconOnly` is set, else shows the item's text, and moves the icon
    // to the centred position for an icon alone, else to the layout's.
    void Configure(const SimpleRewardItem& item, const std::string* sprite, bool iconOnly);

    const SimpleRewardItem& RewardItem() const { return _rewardItem; }
    const std::string& IconSprite() const;
    platform::scene::RectTransform* IconRectTransform() const { return _iconRectTransform.Get(); }
    // The icon's four world corners; four zero points without an icon rectangle.
    std::array<platform::scene::Vector3, 4> GetIconWorldCorners() const;
    platform::scene::Vector2 DefaultIconPosition() const { return _defaultIconPosition; }

private:
    SimpleRewardItem _rewardItem;
    platform::scene::Ref<platform::scene::RectTransform> _iconRectTransform;
    platform::scene::Vector2 _defaultIconPosition;
    bool _isInited = false;
};

}  // namespace tapcast::features
