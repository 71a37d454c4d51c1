#pragma once
// The two-page horizontal slider of the area screen. One page is shown at the centre, the other
// waits outside; a switch slides the shown page out and the other in from the side of the
// switch (the next page from the right). A drag moves the shown page with the finger, switches
// once it has gone far enough, and springs the page back to the centre on release; towards a
// side that cannot switch the page resists (the drag distance to a power below 1).
// Switches and drags are ignored while a page still moves.

#include <array>

#include "features/area/UI/UiSliderViewItem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/PointerEvents.h"
#include "platform/scene/UiEvent.h"

namespace tapcast::features {

class UiSliderView final : public platform::scene::Behaviour,
                           public platform::scene::IBeginDragHandler,
                           public platform::scene::IDragHandler,
                           public platform::scene::IEndDragHandler {
public:
    // Scene fields.
    float _outsideDeltaRTPos = 0;
    float _switchDeltaCursorPos = 0;
    float _moveStep = 0;
    float _springDeltaK = 1;
    float _springStep = 0;
    float _slowdownMaxDelta = 0;
    float _slowdownK = 0;
    float _slowdownMin = 0;
    std::array<platform::scene::Ref<UiSliderViewItem>, 2> _items;

    // Raised after a switch with the index of the page now shown and the side (+1 next, -1
    // previous).
    platform::scene::UiEvent<int, int> EvSwitch;

    bool CanSwitchNext = true;
    bool CanSwitchPrev = true;
    bool IsDragging = false;

    // Copies the slowdown settings into both pages.
    void Init();
    // Page 0 shown at the centre, page 1 outside on the right, both sides allowed. A move
    // under way goes on.
    void ResetSlider();
    void Switch(int side);
    bool IsAnyMoving() const;
    UiSliderViewItem& ShownItem() const;
    UiSliderViewItem& HiddenItem() const;
    int ShownItemIndex() const;
    UiSliderViewItem& Item(int index) const { return _items[static_cast<std::size_t>(index)].Require(); }

    void OnBeginDrag(platform::scene::PointerEventData& data) override;
    void OnDrag(platform::scene::PointerEventData& data) override;
    void OnEndDrag(platform::scene::PointerEventData& data) override;

    void Update() override;

private:
    float _startCursorPos = 0;
    float _startRtPos = 0;
};

}  // namespace tapcast::features
