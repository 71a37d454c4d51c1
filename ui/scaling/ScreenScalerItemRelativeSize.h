#pragma once
// Moves the near edge (top or bottom) of its rectangle to a margin from the canvas edge,
// keeping the far edge: a panel that fills what the other panels leave. The rectangle's
// pivot sits at its vertical middle.

#include "ui/scaling/AScreenScalerItem.h"

namespace tapcast::ui {

class ScreenScalerItemRelativeSize final
    : public platform::scene::Cloneable<ScreenScalerItemRelativeSize, AScreenScalerItem> {
public:
    void Scale(float ratio, float canvasSafeOffsetTop, float canvasSetOffsetBot) override;

    void SetFromTop(bool isFromTop) { _isFromTop = isFromTop; }
    void SetMargins(float marginA, float marginB) {
        _marginA = marginA;
        _marginB = marginB;
    }

private:
    bool _isFromTop = false;
    float _marginA = 195;
    float _marginB = 265;
};

}  // namespace tapcast::ui
