/*
 * Fits a rectangle to the preferred size of the label on the same object, and reports that size to
 * the group around it without writing anything.
 */
#include "ui/layout/TextLayout.h"

#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

using platform::scene::Label;
using platform::scene::Vector2;

void TextLayout::OnCreated() {
    _rectTransform = GetRectTransform();
    _text = GetComponent<Label>();
}

// A label that is gone or not yet there is looked up again on each call, so callers must still
// handle null.
Label* TextLayout::Text() const {
    if (Label* label = _text.Get()) return label;
    _text = GetComponent<Label>();
    return _text.Get();
}

void TextLayout::RebuildImmediate(bool isResized) {
    const Label* label = Text();
    if (label == nullptr) return;
    if (isResized) {
        const Vector2 preferred = label->GetPreferredValues(_rectTransform->Width(), _rectTransform->Height());
        SetSizeIfChanged(*_rectTransform, preferred.x, preferred.y);
        return;
    }
    // When the first pass already settled the size, the second finds both axes equal and writes
    // nothing.
    for (int pass = 0; pass < 2; ++pass) {
        const Vector2 preferred = label->GetPreferredValues();
        SetSizeIfChanged(*_rectTransform, preferred.x, preferred.y);
    }
}

Sizes TextLayout::GetSizes() const {
    const Label* label = Text();
    if (label == nullptr) return {0, _rectTransform->Width(), 0, _rectTransform->Height(), 1};
    const Vector2 preferred = label->GetPreferredValues();
    return {0, preferred.x, 0, preferred.y, 1};
}

}  // namespace tapcast::ui
