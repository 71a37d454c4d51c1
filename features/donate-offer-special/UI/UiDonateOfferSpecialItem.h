#pragma once
// One reward row of the special offer screen: an icon, a text and the plus sign shown before
// every row but the first. A row showing its icon alone (a no-ads part) centres the icon.

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

class UiDonateOfferSpecialItem final : public platform::scene::Cloneable<UiDonateOfferSpecialItem, platform::scene::Component> {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::SceneObject> _plusSign;
    platform::scene::Ref<platform::scene::Image> _icon;
    platform::scene::Ref<platform::scene::Label> _text;
    platform::scene::Vector2 _centeredIconPosition;

    UiDonateOfferSpecialItem() = default;
    UiDonateOfferSpecialItem(const UiDonateOfferSpecialItem& other);

    // Takes the icon's rectangle and its position as the default one; once, when the row
    // object is created.
    void Prepare();
    // An empty sprite keeps the icon's.
    void Configure(const std::string& sprite, const std::string& text, bool showSign, bool iconOnly);

    const std::string& IconSprite() const { return _icon.Require().Sprite(); }
    platform::scene::RectTransform* IconRectTransform() const { return _iconRectTransform.Get(); }
    // The icon rectangle's corners in the world, all zero without one.
    std::array<platform::scene::Vector3, 4> GetIconWorldCorners() const;
    platform::scene::Vector2 DefaultIconPosition() const { return _defaultIconPosition; }

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    platform::scene::Ref<platform::scene::RectTransform> _iconRectTransform;
    platform::scene::Vector2 _defaultIconPosition;
};

}  // namespace tapcast::features
