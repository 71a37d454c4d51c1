/*
 * Builds tween properties by pairing a getter and a setter of a scene object with a weak reference
 * to that object. The pair is fixed at compile time through template arguments, so the functions
 * differ in little more than which two accessors they name. The tween engine later reads the start
 * value through the getter and writes each new value through the setter.
 */
#include "platform/tween/SceneTweens.h"

#include "platform/scene/Object.h"

namespace tapcast::platform {
namespace {

using scene::CanvasGroup;
using scene::Graphic;
using scene::Ref;
using scene::RectTransform;
using scene::Transform;
using scene::Vector3;

float EulerZ(const Transform& t) { return t.LocalEulerAngles().z; }
void SetEulerZ(Transform& t, float degrees) {
    // The three angles are read and written back together, so x and y go back as they were read.
    Vector3 euler = t.LocalEulerAngles();
    euler.z = degrees;
    t.SetLocalEulerAngles(euler);
}

}  // namespace

TweenProperty LocalPositionOf(Transform& transform) {
    return TweenProperty::OfWeak<&Transform::LocalPosition, &Transform::SetLocalPosition>(Ref<Transform>(transform));
}

TweenProperty PositionOf(Transform& transform) {
    return TweenProperty::OfWeak<&Transform::Position, &Transform::SetPosition>(Ref<Transform>(transform));
}

TweenProperty LocalScaleOf(Transform& transform) {
    // The cast names the SetLocalScale that takes a Vector3, so the template argument is one
    // definite function even where the name has overloads.
    return TweenProperty::OfWeak<&Transform::LocalScale, static_cast<void (Transform::*)(Vector3)>(&Transform::SetLocalScale)>(
        Ref<Transform>(transform));
}

TweenProperty LocalRotationZOf(Transform& transform) {
    return TweenProperty::OfWeak<&EulerZ, &SetEulerZ>(Ref<Transform>(transform));
}

TweenProperty AnchoredPositionOf(RectTransform& rect) {
    return TweenProperty::OfWeak<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(
        Ref<RectTransform>(rect));
}

TweenProperty SizeDeltaOf(RectTransform& rect) {
    return TweenProperty::OfWeak<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>(Ref<RectTransform>(rect));
}

TweenProperty AlphaOf(Graphic& graphic) {
    return TweenProperty::OfWeak<&Graphic::Alpha, &Graphic::SetAlpha>(Ref<Graphic>(graphic));
}

TweenProperty AlphaOf(CanvasGroup& group) {
    return TweenProperty::OfWeak<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(Ref<CanvasGroup>(group));
}

}  // namespace tapcast::platform
