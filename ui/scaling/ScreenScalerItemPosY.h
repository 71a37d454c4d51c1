#pragma once
// Moves its rectangle vertically: the anchored y tuned for the two reference screens, pushed
// away from the safe-area inset of its edge.

#include "ui/scaling/AScreenScalerItem.h"

namespace tapcast::ui {

class ScreenScalerItemPosY final : public platform::scene::Cloneable<ScreenScalerItemPosY, AScreenScalerItem> {
public:
    void Scale(float ratio, float canvasSafeOffsetTop, float canvasSetOffsetBot) override;

    void SetFromTop(bool isFromTop) { _isFromTop = isFromTop; }
    void SetPosYs(float posYA, float posYB) {
        _posYA = posYA;
        _posYB = posYB;
    }

private:
    bool _isFromTop = false;
    float _posYA = 0;
    float _posYB = 0;
};

}  // namespace tapcast::ui
