#pragma once
// The base of the interactive widgets: an interactable flag (combined with the canvas
// groups above), a transition kind, a target graphic, and the pressed state between pointer
// down and up. Its pointer handlers are virtual so widgets can add their own.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/PointerEvents.h"

namespace tapcast::platform::scene {

class Graphic;

enum class SelectableTransition { None, ColorTint, SpriteSwap, Animation };

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr bool kRequiresRectTransform = true;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Its own flag, and every canvas group above allowing interaction.
    bool IsInteractable() const;
    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition transition) { transition_ = transition; }
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

private:
    void EnabledStateChanged(bool enabled) override;

    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic_;
    bool pressed_ = false;
};

}  // namespace tapcast::platform::scene
