/*
 * Writes the label's preferred size into its own rectangle on each Resize, looking both parts up
 * only the first time.
 */
#include "ui/widgets/UiTextSizer.h"

#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

void UiTextSizer::Setup() {
    if (_isSetup) return;
    _isSetup = true;
    _text = GetComponent<platform::scene::Label>();
    _rt = GetRectTransform();
}

void UiTextSizer::Resize() {
    Setup();
    platform::scene::Label& text = _text.Require();
    _rt.Require().SetSizeDelta(text.GetPreferredValues());
}

}  // namespace tapcast::ui
