#pragma once
// The tweened properties of scene objects, each bound through a weak reference: once its
// object is destroyed a tween stops without touching it. Their target is the object itself,
// so TweenEngine::KillAll(&object) ends every tween of it.
//
//   engine.To(AnchoredPositionOf(rect).Axis(0), 120, 0.3)       anchored x
//   engine.To(LocalScaleOf(transform), 1.1f, 0.2)               uniform scale
//   engine.Rotate(LocalRotationZOf(transform), -359, 1.5, RotateMode::Relative)
//   engine.To(AlphaOf(image), 0.7f, 0.35)                       image or label alpha

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenProperty.h"

namespace tapcast::platform {

TweenProperty LocalPositionOf(scene::Transform& transform);
TweenProperty PositionOf(scene::Transform& transform);  // world position
TweenProperty LocalScaleOf(scene::Transform& transform);
// The angle about the view axis: the local Euler z, in degrees.
TweenProperty LocalRotationZOf(scene::Transform& transform);
TweenProperty AnchoredPositionOf(scene::RectTransform& rect);
TweenProperty SizeDeltaOf(scene::RectTransform& rect);
// The alpha of an image's or a label's colour.
TweenProperty AlphaOf(scene::Graphic& graphic);
TweenProperty AlphaOf(scene::CanvasGroup& group);

}  // namespace tapcast::platform
