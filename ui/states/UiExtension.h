#pragma once
// Colour writes of the state library: an image takes its prepared colour, any other graphic
// its plain colour.

#include "platform/scene/Color.h"

namespace tapcast::platform::scene {
class Graphic;
class Image;
}  // namespace tapcast::platform::scene

namespace tapcast::ui {

class UiExtension {
public:
    // Nothing for a null target.
    static void TrySetPreparedColor(platform::scene::Graphic* graphic, platform::scene::Color color);
    // Nothing for a null image.
    static void SetPreparedColor(platform::scene::Image* image, platform::scene::Color color);
};

}  // namespace tapcast::ui
