#pragma once
// A button: a click (pointer released over it after a press on it) calls its click listeners
// while it is active, enabled and interactable.

#include "platform/scene/Selectable.h"
#include "platform/scene/UiEvent.h"

namespace tapcast::platform::scene {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) : Cloneable(other), IPointerClickHandler(other), onClick_(other.onClick_) {}

    UiEvent<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> onClick_;
};

}  // namespace tapcast::platform::scene
