/*
 * Drives two pages that take turns being shown. Switch starts both glides and swaps the IsShown
 * flags at once, while Update carries the glides on frame by frame until each page clears its own
 * IsMoving. Dragging places the shown page directly and ends either in a switch or in a spring
 * back to the centre.
 */
#include "features/area/UI/UiSliderView.h"

#include <cmath>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"

namespace tapcast::features {

void UiSliderView::Init() {
    for (const auto& item : _items) item.Require().Init(_slowdownMaxDelta, _slowdownK, _slowdownMin);
}

void UiSliderView::ResetSlider() {
    UiSliderViewItem& first = Item(0);
    UiSliderViewItem& second = Item(1);
    first.SetPos(0);
    first.IsShown = true;
    second.SetPos(_outsideDeltaRTPos);
    second.IsShown = false;
    CanSwitchNext = true;
    CanSwitchPrev = true;
}

void UiSliderView::Switch(int side) {
    if (IsAnyMoving()) return;
    if (side > 0 && !CanSwitchNext) return;
    if (side < 0 && !CanSwitchPrev) return;
    Init();
    UiSliderViewItem& shown = ShownItem();
    UiSliderViewItem& hidden = HiddenItem();
    // For side 1 and an outside distance of 800, the shown page glides to -800 while the hidden
    // one is placed at 800 and glides to 0; side -1 mirrors this.
    const float outside = side > 0 ? _outsideDeltaRTPos : -_outsideDeltaRTPos;
    shown.StartMove(-outside, _moveStep);
    hidden.SetPos(outside);
    hidden.StartMove(0, _moveStep);
    shown.IsShown = false;
    hidden.IsShown = true;
    // The flags are already swapped, so listeners get the incoming page's index, but both pages
    // are still moving and a Switch called from a listener is ignored.
    EvSwitch.Invoke(ShownItemIndex(), side);
}

bool UiSliderView::IsAnyMoving() const { return Item(0).IsMoving || Item(1).IsMoving; }

UiSliderViewItem& UiSliderView::ShownItem() const { return Item(ShownItemIndex()); }

UiSliderViewItem& UiSliderView::HiddenItem() const { return Item(1 - ShownItemIndex()); }

int UiSliderView::ShownItemIndex() const { return Item(0).IsShown ? 0 : 1; }

void UiSliderView::OnBeginDrag(platform::scene::PointerEventData& data) {
    if (IsAnyMoving()) return;
    _startCursorPos = data.position.x;
    _startRtPos = ShownItem().CurrPos();
    IsDragging = true;
}

void UiSliderView::OnDrag(platform::scene::PointerEventData& data) {
    if (!IsDragging || IsAnyMoving()) return;
    float a = data.position.x - _startCursorPos;
    if ((a > 0 && !CanSwitchPrev) || (a < 0 && !CanSwitchNext)) {
        // The power is taken of the absolute distance and the sign put back after: with
        // _springDeltaK 0.5, a drag of -100 moves the page by -10.
        a = std::copysign(std::pow(std::abs(a), _springDeltaK), a);
    } else if (std::abs(a) >= _switchDeltaCursorPos) {
        // Ends the drag before the finger lifts, so the rest of the gesture neither moves the
        // incoming page nor springs it back.
        IsDragging = false;
        // Dragging to the right brings the previous page.
        Switch(a > 0 ? -1 : 1);
        return;
    }
    ShownItem().SetPos(_startRtPos + a);
}

void UiSliderView::OnEndDrag(platform::scene::PointerEventData&) {
    if (!IsDragging || IsAnyMoving()) return;
    Init();
    ShownItem().StartMove(0, _springStep);
    IsDragging = false;
}

void UiSliderView::Update() {
    const auto deltaTime = static_cast<float>(GetScene().Host().DeltaTime());
    for (const auto& ref : _items) {
        UiSliderViewItem& item = ref.Require();
        if (item.IsMoving) item.ContinueMove(deltaTime);
    }
}

}  // namespace tapcast::features
