#pragma once
// Switches the canvases of a screen or panel on and off: its canvases, graphic raycasters
// and rectangular masks by their enabled flags, then its scroll views' per-frame steps.
// The scene objects stay active. A request equal to the last state applied is skipped; the
// first one always applies. Filled in the scene; entries whose object is gone are passed over.

#include <optional>
#include <vector>

#include "platform/scene/Canvas.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectMask.h"

namespace tapcast::ui {

class UiScrollView;

class UiCanvasShower {
public:
    // Scene wiring.
    UiCanvasShower& AddCanvas(platform::scene::Canvas& canvas);
    UiCanvasShower& AddRaycaster(platform::scene::GraphicRaycaster& raycaster);
    UiCanvasShower& AddScroll(UiScrollView& scroll);
    UiCanvasShower& AddMask(platform::scene::RectMask& mask);

    void SetShown(bool isOn);
    // The last state applied; empty until the first SetShown.
    std::optional<bool> IsShown() const { return _isShown; }

private:
    std::vector<platform::scene::Ref<platform::scene::Canvas>> _canvases;
    std::vector<platform::scene::Ref<platform::scene::GraphicRaycaster>> _raycasters;
    std::vector<platform::scene::Ref<UiScrollView>> _scrolls;
    std::vector<platform::scene::Ref<platform::scene::RectMask>> _masks;
    std::optional<bool> _isShown;
};

}  // namespace tapcast::ui
