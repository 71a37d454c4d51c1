/*
 * Holds one bool and mirrors it in a referenced graphic. Clicks and code setters meet in
 * SetIsOnWithoutNotify, which stores the value and calls ShowState; SetIsOn adds the listener
 * call.
 */
#include "platform/scene/Toggle.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Graphic.h"

namespace tapcast::platform::scene {

// The copied graphic_ is still the source's reference until RemapReferences passes it through the
// clone map.
Toggle::Toggle(const Toggle& other)
    : Cloneable(other), IPointerClickHandler(other), isOn_(other.isOn_), graphic_(other.graphic_), onValueChanged_(other.onValueChanged_) {}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before the listeners run, so one that reads IsOn sees the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

Graphic* Toggle::CheckGraphic() const { return graphic_.Get(); }

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(graphic_);
}

}  // namespace tapcast::platform::scene
