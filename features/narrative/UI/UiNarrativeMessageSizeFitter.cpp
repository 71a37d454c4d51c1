/*
 * Replaces the base fitter's preferred size with the label's own, padded and clamped, on each axis
 * set to PreferredSize. The height limit is computed once per Init call, not during layout, so
 * Init must run before the vertical pass: until then the limit is 0.
 */
#include "features/narrative/UI/UiNarrativeMessageSizeFitter.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "ui/scaling/IScreenHelper.h"

namespace tapcast::features {

using platform::scene::FitMode;
using platform::scene::RectAxis;

void UiNarrativeMessageSizeFitter::Init(ui::IScreenHelper& screenHelper) {
    _screenHelper = &screenHelper;
    InitForCanvasHeight(screenHelper.GetMainCanvasRect().Height());
}

void UiNarrativeMessageSizeFitter::InitForCanvasHeight(float canvasHeight) {
    const float range = _maxRatioResolution - _minRatioResolution;
    // Equal resolutions give t = 0, which avoids dividing by zero and picks the small-screen
    // limit. With limits of 400 at 1000 and 600 at 2000, a canvas of 1500 gives t = 0.5 and a
    // limit of 500.
    const float t = range == 0 ? 0.f : Clamp((canvasHeight - _minRatioResolution) / range, 0, 1);
    _maxHeight = _heightMaxOnMinScreen + t * (_heightMaxOnMaxScreen - _heightMaxOnMinScreen);
}

const platform::scene::Label* UiNarrativeMessageSizeFitter::Content() const {
    if (const platform::scene::Label* content = _content.Get()) return content;
    return GetComponent<platform::scene::Label>();
}

void UiNarrativeMessageSizeFitter::SetLayoutHorizontal() {
    const platform::scene::Label* content = Content();
    if (horizontalFit != FitMode::PreferredSize || content == nullptr) return ContentSizeFitter::SetLayoutHorizontal();
    // The padding is added before clamping, so the limits hold for the bubble with its margins.
    const float width = content->PreferredWidth() + _padding.x;
    GetRectTransform()->SetSizeWithCurrentAnchors(RectAxis::Horizontal, width < _minWidth ? _minWidth : (width > _maxWidth ? _maxWidth : width));
}

void UiNarrativeMessageSizeFitter::SetLayoutVertical() {
    const platform::scene::Label* content = Content();
    if (verticalFit != FitMode::PreferredSize || content == nullptr) return ContentSizeFitter::SetLayoutVertical();
    const float height = content->PreferredHeight() + _padding.y;
    GetRectTransform()->SetSizeWithCurrentAnchors(RectAxis::Vertical, height < _minHeight ? _minHeight : (height > _maxHeight ? _maxHeight : height));
}

}  // namespace tapcast::features
