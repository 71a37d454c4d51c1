#pragma once
// Sizes its rectangle to its label's preferred width and height for the current text.

#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace tapcast::ui {

class UiTextSizer final : public platform::scene::Cloneable<UiTextSizer, platform::scene::Component> {
public:
    static constexpr bool kRequiresRectTransform = true;

    UiTextSizer() = default;
    // A copy looks its parts up again on its own object.
    UiTextSizer(const UiTextSizer& other) : Cloneable(other) {}

    void Resize();

private:
    void Setup();

    bool _isSetup = false;
    platform::scene::Ref<platform::scene::Label> _text;
    platform::scene::Ref<platform::scene::RectTransform> _rt;
};

}  // namespace tapcast::ui
