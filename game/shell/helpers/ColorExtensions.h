#pragma once

#include "platform/scene/Color.h"

namespace tapcast::shell {

class ColorExtensions {
public:
    // A copy of c in which each of r, g, b, a that is 0 or more replaces its component; a
    // negative one keeps c's.
    static platform::scene::Color WithComp(platform::scene::Color c, float r = -1, float g = -1, float b = -1, float a = -1);
};

}  // namespace tapcast::shell
