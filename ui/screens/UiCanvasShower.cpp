/*
 * Collects references to the parts of a screen and sets their enabled flags together whenever the
 * requested state differs from the stored one.
 */
#include "ui/screens/UiCanvasShower.h"

#include "ui/scroll/UiScrollView.h"

namespace tapcast::ui {

namespace {

template <class T>
void SetAllEnabled(const std::vector<platform::scene::Ref<T>>& components, bool isOn) {
    // References are resolved on each switch, so a part may disappear between two calls.
    for (const platform::scene::Ref<T>& ref : components)
        if (T* component = ref.Get()) component->SetEnabled(isOn);
}

}  // namespace

UiCanvasShower& UiCanvasShower::AddCanvas(platform::scene::Canvas& canvas) {
    _canvases.emplace_back(canvas);
    return *this;
}

UiCanvasShower& UiCanvasShower::AddRaycaster(platform::scene::GraphicRaycaster& raycaster) {
    _raycasters.emplace_back(raycaster);
    return *this;
}

UiCanvasShower& UiCanvasShower::AddScroll(UiScrollView& scroll) {
    _scrolls.emplace_back(scroll);
    return *this;
}

UiCanvasShower& UiCanvasShower::AddMask(platform::scene::RectMask& mask) {
    _masks.emplace_back(mask);
    return *this;
}

void UiCanvasShower::SetShown(bool isOn) {
    // An empty optional equals neither true nor false, so the first call gets through. A part
    // added after that keeps its own state until a call with a different value.
    if (_isShown == isOn) return;
    _isShown = isOn;
    SetAllEnabled(_canvases, isOn);
    SetAllEnabled(_raycasters, isOn);
    SetAllEnabled(_masks, isOn);
    SetAllEnabled(_scrolls, isOn);
}

}  // namespace tapcast::ui
