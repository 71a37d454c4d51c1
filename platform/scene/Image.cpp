/*
 * Sets the two image properties that need more than a plain store: the fill amount and the size
 * taken from the sprite.
 */
#include "platform/scene/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {

void Image::SetFillAmount(float amount) {
    // std::clamp would pass NaN through, so it becomes 0 first.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    const std::optional<Vector2> size = GetScene().SpriteSize(sprite_);
    if (!size) return;
    RectTransform& rect = GetRectTransform();
    // With both anchors at one point the parent's size no longer adds to the rectangle, so the
    // size delta is its whole size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(*size);
}

}  // namespace tapcast::platform::scene
