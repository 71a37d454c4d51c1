#pragma once
// A rectangular mask: while enabled, what lies below it is clipped to its rectangle, so
// pointer hits outside that rectangle do not reach the graphics below it.

#include "platform/scene/Component.h"

namespace tapcast::platform::scene {

class RectMask final : public Cloneable<RectMask, Component> {
public:
    static constexpr bool kRequiresRectTransform = true;
};

}  // namespace tapcast::platform::scene
