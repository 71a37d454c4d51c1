/*
 * Overwrites the chosen components on a by-value colour, so the caller's own colour stays
 * unchanged.
 */
#include "game/shell/helpers/ColorExtensions.h"

namespace tapcast::shell {

platform::scene::Color ColorExtensions::WithComp(platform::scene::Color c, float r, float g, float b, float a) {
    if (r >= 0) c.r = r;
    if (g >= 0) c.g = g;
    if (b >= 0) c.b = b;
    if (a >= 0) c.a = a;
    return c;
}

}  // namespace tapcast::shell
