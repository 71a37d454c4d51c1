/*
 * Tracks the press of a widget: a pointer down counts only while the component is active, enabled
 * and interactable, and a pointer up or switching interactable off ends it.
 */
#include "platform/scene/Selectable.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::platform::scene {

// The pressed state is left out, so a copy starts released. The target graphic is copied as it
// stands, and RemapReferences then passes it through the clone map.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      targetGraphic_(other.targetGraphic_) {}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(Owner()); }

Graphic* Selectable::TargetGraphic() const { return targetGraphic_.Get(); }
void Selectable::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) pressed_ = true;
}

// No interactable check here, so a release ends the press even if a canvas group began blocking
// meanwhile.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic_); }

void Selectable::EnabledStateChanged(bool enabled) {
    if (!enabled) pressed_ = false;
}

}  // namespace tapcast::platform::scene
