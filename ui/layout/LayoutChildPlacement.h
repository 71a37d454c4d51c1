#pragma once
// Where a row or column puts one child: both anchors at the parent's top-left corner, so
// the anchored position is the pivot's offset from that corner.

#include "platform/scene/RectTransform.h"
#include "platform/scene/Vectors.h"

namespace tapcast::ui {

struct LayoutChildPlacement {
    // The child's top-left corner relative to the parent's top-left corner (y up).
    static void PlaceTopLeft(platform::scene::RectTransform& child, float w, float h, float left, float top) {
        const platform::scene::Vector2 pivot = child.Pivot();
        child.SetAnchors({0, 1}, {0, 1});
        child.SetAnchoredPosition({left + w * pivot.x, top - h * (1 - pivot.y)});
    }
};

}  // namespace tapcast::ui
