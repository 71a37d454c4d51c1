#pragma once
// Fits the orthographic camera on its object: view size and the object's world height.

#include "ui/scaling/AScreenScalerItem.h"

namespace tapcast::ui {

class ScreenScalerItemCamera final : public platform::scene::Cloneable<ScreenScalerItemCamera, AScreenScalerItem> {
public:
    // The safe-area offsets do not matter to a world camera.
    void Scale(float ratio, float canvasSafeOffsetTop, float canvasSetOffsetBot) override;

    void SetOrthoSizes(float orthoSizeA, float orthoSizeB) {
        _orthoSizeA = orthoSizeA;
        _orthoSizeB = orthoSizeB;
    }
    void SetPosYs(float posYA, float posYB) {
        _posYA = posYA;
        _posYB = posYB;
    }

private:
    float _orthoSizeA = 13;
    float _posYA = 1;
    float _orthoSizeB = 16.1f;
    float _posYB = 3.2f;
};

}  // namespace tapcast::ui
