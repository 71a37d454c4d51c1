#pragma once
// A text box that sizes itself to the label on its object: freely to its text, or within
// the width it was given when its parent resized it.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/layout/LayoutElement.h"

namespace tapcast::platform::scene {
class Label;
}

namespace tapcast::ui {

class TextLayout final : public platform::scene::Cloneable<TextLayout, LayoutElement> {
public:
    TextLayout() = default;
    TextLayout(const TextLayout& other) : Cloneable(other) {}

    // isResized: the label's preferred size within the current rectangle (wrapping at its
    // width); else its unconstrained preferred size, asked twice so wrapping that depends on
    // the new size settles. Without a label nothing changes.
    void RebuildImmediate(bool isResized) override;
    // (0, preferred width, 0, preferred height) of the unconstrained text; without a label,
    // the rectangle's size.
    Sizes GetSizes() const override;

protected:
    void OnCreated() override;

private:
    platform::scene::Label* Text() const;

    platform::scene::RectTransform* _rectTransform = nullptr;
    // A label added after this component is found on first use.
    mutable platform::scene::Ref<platform::scene::Label> _text;
};

}  // namespace tapcast::ui
