#pragma once
// The bubble's size from its text, with limits: the width between _minWidth and _maxWidth,
// the height from _minHeight up to a limit that grows with the canvas height, from
// _heightMaxOnMinScreen at _minRatioResolution to _heightMaxOnMaxScreen at _maxRatioResolution.
// The text is the label `_content` (a child, inset by `_padding`), or the bubble's own label.

#include "platform/scene/Label.h"
#include "platform/scene/LayoutComponents.h"
#include "platform/scene/Object.h"
#include "platform/scene/Vectors.h"

namespace tapcast::ui {
class IScreenHelper;
}

namespace tapcast::features {

class UiNarrativeMessageSizeFitter final
    : public platform::scene::Cloneable<UiNarrativeMessageSizeFitter, platform::scene::ContentSizeFitter> {
public:
    // Scene fields.
    float _minWidth = 0;
    float _maxWidth = 0;
    float _minHeight = 0;
    float _heightMaxOnMinScreen = 0;
    float _heightMaxOnMaxScreen = 0;
    float _minRatioResolution = 0;
    float _maxRatioResolution = 0;
    platform::scene::Ref<platform::scene::Label> _content;
    platform::scene::Vector2 _padding{};

    // Computes the height limit for the main canvas' height.
    void Init(ui::IScreenHelper& screenHelper);
    void InitForCanvasHeight(float canvasHeight);
    float MaxHeight() const { return _maxHeight; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

private:
    const platform::scene::Label* Content() const;

    ui::IScreenHelper* _screenHelper = nullptr;
    float _maxHeight = 0;
};

}  // namespace tapcast::features
