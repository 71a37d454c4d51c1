/*
 * Sends a colour to a graphic, choosing the image path by the object's run-time type; both paths
 * end in SetColor with the colour unchanged.
 */
#include "ui/states/UiExtension.h"

#include "platform/scene/Graphic.h"
#include "platform/scene/Image.h"

namespace tapcast::ui {

void UiExtension::TrySetPreparedColor(platform::scene::Graphic* graphic, platform::scene::Color color) {
    if (graphic == nullptr) return;
    // An image passed as a plain Graphic pointer is still recognised here.
    if (auto* image = dynamic_cast<platform::scene::Image*>(graphic)) {
        SetPreparedColor(image, color);
        return;
    }
    graphic->SetColor(color);
}

void UiExtension::SetPreparedColor(platform::scene::Image* image, platform::scene::Color color) {
    if (image != nullptr) image->SetColor(color);
}

}  // namespace tapcast::ui
