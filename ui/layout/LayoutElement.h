#pragma once
// Something the game's own layout can rebuild and measure: a row, a column or a self-sizing
// text. Layouts never run by themselves; their owner asks for a rebuild, now or once at the
// end of the current frame.

#include "platform/scene/Behaviour.h"
#include "platform/tasks/Waits.h"

namespace tapcast::platform::scene {
class RectTransform;
}

namespace tapcast::ui {

// What an element asks of the group around it.
struct Sizes {
    float MinWidth = 0;
    float PreferredWidth = 0;
    float MinHeight = 0;
    float PreferredHeight = 0;
    int Count = 0;  // the parts measured
    bool operator==(const Sizes&) const = default;
};

class LayoutElement : public platform::scene::Behaviour {
public:
    static constexpr bool kRequiresRectTransform = true;

    // One rebuild at the end of this frame, however often it is asked for meanwhile. An
    // inactive element cannot wait for the frame's end: the request is dropped, not kept.
    void MarkToRebuild();
    bool IsRebuilding() const { return _isRebuilding; }

    virtual void RebuildImmediate(bool isResized) = 0;
    virtual Sizes GetSizes() const = 0;

protected:
    LayoutElement() = default;
    // A copy has no rebuild pending.
    LayoutElement(const LayoutElement& other) : Behaviour(other) {}

    // Sets each axis (keeping the anchors) only when it differs, so an unchanged rectangle
    // is never written.
    static void SetSizeIfChanged(platform::scene::RectTransform& rect, float width, float height);

private:
    platform::scene::Routine RebuildAtEndOfFrame();

    bool _isRebuilding = false;
    // Reused by every delayed rebuild; unlinked whenever the routine ends.
    platform::FrameAwaiter _cachedWaitForEndOfFrame{{}, true};
};

}  // namespace tapcast::ui
