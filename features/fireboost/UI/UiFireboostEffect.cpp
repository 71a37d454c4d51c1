/*
 * Sizes the fireboost effect to the space between the top and bottom panels and switches its scene
 * object on and off. Init subscribes to orientation changes, SetAnchorsForSize supplies the
 * panels, and both lead to UpdateSize; Free ends the subscription.
 */
#include "features/fireboost/UI/UiFireboostEffect.h"

#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/scene/SceneObject.h"
#include "ui/scaling/IScreenHelper.h"

namespace tapcast::features {

void UiFireboostEffect::Init(const shell::IContextForUi& context) {
    _screenHelper = &context.ScreenHelper();
    _orientationHandler = _screenHelper->EvOrientationChanged().Subscribe([this] { UpdateSize(); });
}

void UiFireboostEffect::Free() {
    if (_screenHelper != nullptr) _screenHelper->EvOrientationChanged().Unsubscribe(_orientationHandler);
    // Cleared so that a second Free does not unsubscribe again.
    _screenHelper = nullptr;
}

void UiFireboostEffect::SetAnchorsForSize(platform::scene::RectTransform* topPanelRt,
                                          platform::scene::RectTransform* botPanelRt) {
    _topPanelRt = topPanelRt;
    _botPanelRt = botPanelRt;
    UpdateSize();
}

void UiFireboostEffect::SetEnabled(bool isEnabled) { shell::SceneObjectExtensions::SetActiveSafe(Owner(), isEnabled); }

void UiFireboostEffect::UpdateSize() {
    platform::scene::RectTransform* rt = _rt.Get();
    // An orientation change may come before the panels are given; the size is then set by
    // SetAnchorsForSize.
    if (_topPanelRt == nullptr || _botPanelRt == nullptr || rt == nullptr || _screenHelper == nullptr) return;
    const float topHeight = _topPanelRt->SizeDelta().y;
    const float botHeight = _botPanelRt->SizeDelta().y;
    const float canvasHeight = _screenHelper->GetMainCanvasRect().Height();
    // With a canvas of 1920, panels of 200 and 300 and an offset of 10, y is 290 and the height
    // 1440: the bare gap of 1420 plus the offset at both ends.
    rt->SetAnchoredPosition({0, botHeight - _offset});
    rt->SetSizeDelta({rt->SizeDelta().x, canvasHeight - topHeight - botHeight + 2 * _offset});
}

}  // namespace tapcast::features
