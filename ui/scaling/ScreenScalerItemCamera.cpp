/*
 * Blends the camera's orthographic size and the object's world height by one factor taken from the
 * aspect, so the two stay in step.
 */
#include "ui/scaling/ScreenScalerItemCamera.h"

#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace tapcast::ui {

void ScreenScalerItemCamera::Scale(float ratio, float canvasSafeOffsetTop, float canvasSetOffsetBot) {
    (void)canvasSafeOffsetTop;
    (void)canvasSetOffsetBot;
    const float t = InterpolationFactor(ratio);
    // An object without a camera still gets its height.
    if (auto* camera = GetComponent<platform::scene::Camera>()) camera->SetOrthographicSize(Lerp(_orthoSizeA, _orthoSizeB, t));
    platform::scene::Transform& transform = GetTransform();
    // Read first so that x and z are kept.
    platform::scene::Vector3 position = transform.Position();
    position.y = Lerp(_posYA, _posYB, t);
    transform.SetPosition(position);
}

}  // namespace tapcast::ui
