#pragma once
// An on/off switch: a click flips it (while interactable); its graphic (the check mark) is
// enabled exactly while it is on.

#include "platform/scene/Selectable.h"
#include "platform/scene/UiEvent.h"

namespace tapcast::platform::scene {

class Toggle final : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool IsOn() const { return isOn_; }
    // Calls the change listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }
    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;
    void RemapReferences(const CloneMap& map) override;

private:
    void ShowState();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace tapcast::platform::scene
