/*
 * Checks the button's state at the click itself, then calls the listeners.
 */
#include "platform/scene/Button.h"

namespace tapcast::platform::scene {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace tapcast::platform::scene
