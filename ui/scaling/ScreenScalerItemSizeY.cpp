/*
 * Blends a height from the aspect and adds one safe-area offset, keeping the width.
 */
#include "ui/scaling/ScreenScalerItemSizeY.h"

#include "platform/scene/RectTransform.h"

namespace tapcast::ui {

void ScreenScalerItemSizeY::Scale(float ratio, float canvasSafeOffsetTop, float canvasSetOffsetBot) {
    platform::scene::RectTransform* rt = GetRectTransform();
    if (rt == nullptr) return;
    const float height = Lerp(_sizeYA, _sizeYB, InterpolationFactor(ratio));
    platform::scene::Vector2 size = rt->SizeDelta();
    // Built from the tuned heights, not from the current one, so repeated fits do not pile up
    // offsets.
    size.y = height + (_isFromTop ? canvasSafeOffsetTop : canvasSetOffsetBot);
    rt->SetSizeDelta(size);
}

}  // namespace tapcast::ui
