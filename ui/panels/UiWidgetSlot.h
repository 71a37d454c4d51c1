#pragma once
// The place of a later feature's widget on a HUD panel: a scene reference to the widget's
// component, reached by the panel through one face (IUiPanelWidget.h) and by the feature as
// its own class. A slot left empty in the scene (its feature not built yet) is skipped by the
// panel; a component set there without the face is a scene fault and throws.
//
//   UiWidgetSlot<IUiPanelWidget> AreaButton;
//   if (IUiPanelWidget* w = AreaButton.Face()) w->Init(context);
//   features::UiAreaButton& button = topPanel.AreaButton.As<features::UiAreaButton>();

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

template <class TFace = platform::scene::Component>
class UiWidgetSlot {
public:
    // Scene field.
    platform::scene::Ref<platform::scene::Component> Widget;

    bool IsSet() const { return Widget.Get() != nullptr; }

    // The widget through its face; null when the slot is empty or its widget was destroyed.
    // Throws std::logic_error when the widget does not have the face.
    TFace* Face() const {
        platform::scene::Component* component = Widget.Get();
        if (component == nullptr) return nullptr;
        auto* face = dynamic_cast<TFace*>(component);
        if (face == nullptr)
            throw std::logic_error("The widget on " + component->Owner().Name() + " is not a " + typeid(TFace).name());
        return face;
    }

    // The widget as its own class. Throws std::logic_error when empty, std::bad_cast for
    // another class.
    template <class T>
    T& As() const {
        return dynamic_cast<T&>(Widget.Require());
    }
};

// The panels' init and free steps of a placed widget; an empty place is skipped.
template <class TFace>
void InitIfPlaced(const UiWidgetSlot<TFace>& slot, const shell::IContextForUi& context) {
    if (TFace* widget = slot.Face()) widget->Init(context);
}

template <class TFace>
void FreeIfPlaced(const UiWidgetSlot<TFace>& slot) {
    if (TFace* widget = slot.Face()) widget->Free();
}

}  // namespace tapcast::ui
