#pragma once
// Sets its rectangle's height: tuned for the two reference screens, grown by the safe-area
// inset of its edge.

#include "ui/scaling/AScreenScalerItem.h"

namespace tapcast::ui {

class ScreenScalerItemSizeY final : public platform::scene::Cloneable<ScreenScalerItemSizeY, AScreenScalerItem> {
public:
    void Scale(float ratio, float canvasSafeOffsetTop, float canvasSetOffsetBot) override;

    void SetFromTop(bool isFromTop) { _isFromTop = isFromTop; }
    void SetSizeYs(float sizeYA, float sizeYB) {
        _sizeYA = sizeYA;
        _sizeYB = sizeYB;
    }

private:
    bool _isFromTop = false;
    float _sizeYA = 0;
    float _sizeYB = 0;
};

}  // namespace tapcast::ui
