#include "ui/layout/LayoutElement.h"

#include "platform/scene/RectTransform.h"

namespace tapcast::ui {

using platform::scene::RectAxis;
using platform::scene::RectTransform;
using platform::scene::Routine;

void LayoutElement::MarkToRebuild() {
    if (_isRebuilding) return;
    _isRebuilding = true;
    // Refused (with the console's error) while inactive; the mark must not stay behind.
    if (!StartRoutine(RebuildAtEndOfFrame()).IsValid()) _isRebuilding = false;
}

Routine LayoutElement::RebuildAtEndOfFrame() {
    // The routine may end at its wait (disabled, destroyed) or by a throwing rebuild: the
    // mark goes and the shared wait leaves the host either way, so the next request works.
    struct PendingMark {
        LayoutElement& self;
        ~PendingMark() {
            self._cachedWaitForEndOfFrame.Unlink();
            self._isRebuilding = false;
        }
    } pending{*this};
    co_await _cachedWaitForEndOfFrame;
    RebuildImmediate(false);
}

void LayoutElement::SetSizeIfChanged(RectTransform& rect, float width, float height) {
    if (rect.Width() != width) rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, width);
    if (rect.Height() != height) rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, height);
}

}  // namespace tapcast::ui
