#pragma once
// An axis-aligned rectangle: position is its minimum corner (bottom-left, y up).

#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Edges included, as the engine's hit tests count them.
    constexpr bool Contains(Vector2 p) const { return p.x >= XMin() && p.x <= XMax() && p.y >= YMin() && p.y <= YMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace tapcast::platform::scene
