#include "ui/scaling/ScreenScalerItemRelativeSize.h"

#include "platform/scene/RectTransform.h"

namespace tapcast::ui {

void ScreenScalerItemRelativeSize::Scale(float ratio, float canvasSafeOffsetTop, float canvasSetOffsetBot) {
    platform::scene::RectTransform* rt = GetRectTransform();
    if (rt == nullptr) return;
    const float m = Lerp(_marginA, _marginB, InterpolationFactor(ratio));
    platform::scene::Vector2 position = rt->AnchoredPosition();
    platform::scene::Vector2 size = rt->SizeDelta();
    if (_isFromTop) {
        // Anchored at the top: the top edge goes to -(m + top), the bottom edge stays.
        const float bottom = position.y - size.y / 2;
        const float top = -(m + canvasSafeOffsetTop);
        size.y = top - bottom;
        position.y = bottom + size.y / 2;
    } else {
        // Anchored at the bottom: the bottom edge goes to m + bottom, the top edge stays.
        const float top = position.y + size.y / 2;
        const float bottom = m + canvasSetOffsetBot;
        size.y = top - bottom;
        position.y = bottom + size.y / 2;
    }
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
}

}  // namespace tapcast::ui
