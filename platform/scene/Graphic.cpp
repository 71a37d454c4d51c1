/*
 * Resolves what a graphic takes from the hierarchy, such as its canvas and group alpha, through
 * its owner on each call, so nothing here needs refreshing after a reparent.
 */
#include "platform/scene/Graphic.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::platform::scene {

float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::GroupAlpha(Owner()); }

RectTransform& Graphic::GetRectTransform() const { return *Owner().GetRectTransform(); }

Canvas* Graphic::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(true); }

}  // namespace tapcast::platform::scene
