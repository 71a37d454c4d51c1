/*
 * Sizes a rectangle from the label on the same object, one axis per pass, and keeps the fitter
 * registered with its scene between attach and detach. The scene stored at attach is the one told
 * at removal, so both calls reach the same scene.
 */
#include "platform/scene/LayoutComponents.h"

#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {

void ContentSizeFitter::SetLayoutHorizontal() {
    if (horizontalFit == FitMode::Unconstrained) return;
    const Label* label = GetComponent<Label>();
    if (label == nullptr) return;
    // A label asks no minimum size.
    const float width = horizontalFit == FitMode::PreferredSize ? label->PreferredWidth() : 0;
    GetRectTransform()->SetSizeWithCurrentAnchors(RectAxis::Horizontal, width);
}

void ContentSizeFitter::SetLayoutVertical() {
    if (verticalFit == FitMode::Unconstrained) return;
    const Label* label = GetComponent<Label>();
    if (label == nullptr) return;
    const float height = verticalFit == FitMode::PreferredSize ? label->PreferredHeight() : 0;
    GetRectTransform()->SetSizeWithCurrentAnchors(RectAxis::Vertical, height);
}

// Covers a fitter that is destroyed while still attached; after Detached the pointer is null, so
// the scene is not told a second time.
ContentSizeFitter::~ContentSizeFitter() {
    if (registeredIn_ != nullptr) registeredIn_->UnregisterFitter(*this);
}

void ContentSizeFitter::Attached() {
    registeredIn_ = &GetScene();
    registeredIn_->RegisterFitter(*this);
}

void ContentSizeFitter::Detached() {
    if (registeredIn_ != nullptr) registeredIn_->UnregisterFitter(*this);
    registeredIn_ = nullptr;
}

}  // namespace tapcast::platform::scene
