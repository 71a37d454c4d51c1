/*
 * Blends an anchored y from the aspect and shifts it by one safe-area offset.
 */
#include "ui/scaling/ScreenScalerItemPosY.h"

#include "platform/scene/RectTransform.h"

namespace tapcast::ui {

void ScreenScalerItemPosY::Scale(float ratio, float canvasSafeOffsetTop, float canvasSetOffsetBot) {
    platform::scene::RectTransform* rt = GetRectTransform();
    if (rt == nullptr) return;
    const float y = Lerp(_posYA, _posYB, InterpolationFactor(ratio));
    // From the top, a y of -100 with an offset of 68 becomes -168.
    rt->SetAnchoredPositionY(y + (_isFromTop ? -canvasSafeOffsetTop : canvasSetOffsetBot));
}

}  // namespace tapcast::ui
