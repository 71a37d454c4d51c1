#pragma once
// The debug console's look, as its scene sets it; the defaults are the console's own.

#include "platform/scene/Color.h"
#include "platform/scene/Vectors.h"

namespace plix {

struct PlixConsoleSettings {
    using Color = tapcast::platform::scene::Color;

    float LogsFontSize = 25;
    Color VerboseColor{0.8f, 0.8f, 0.8f, 1};
    Color InfoColor{1, 1, 1, 1};
    Color WarningColor{1, 1, 0.3f, 1};
    Color ErrorColor{1, 0.3f, 0.3f, 1};
    tapcast::platform::scene::Vector2 ActionButtonSize{200, 100};
    Color WindowColor{0, 0, 0, 0.8f};
};

}  // namespace plix
