/*
 * Writes recorded placements onto transforms and reads them back. Angles pass through
 * PositiveDegrees on the way in, so equal rotations are stored alike, and Apply writes them out
 * unchanged.
 */
#include "ui/states/StateTransformElements.h"

namespace tapcast::ui {

namespace {

// Each axis is brought into range by itself: -90 becomes 270, and 370 becomes 10.
platform::scene::Vector3 PositiveDegrees(platform::scene::Vector3 degrees) {
    return {platform::scene::NormalizeDegrees(degrees.x), platform::scene::NormalizeDegrees(degrees.y),
            platform::scene::NormalizeDegrees(degrees.z)};
}

}  // namespace

void StateTransformInfo::Apply(platform::scene::Transform& target) const {
    target.SetLocalPosition(_localPosition);
    target.SetLocalEulerAngles(_localVector3Rotation);
    target.SetLocalScale(_localScale);
}

void StateTransformInfo::Take(platform::scene::Transform& target) {
    _localPosition = target.LocalPosition();
    _localVector3Rotation = PositiveDegrees(target.LocalEulerAngles());
    _localScale = target.LocalScale();
}

void StateRectTransformInfo::Apply(platform::scene::RectTransform& target) const {
    target.SetLocalPosition(_localPosition);
    // The anchors go in before the anchored position, which is measured from them.
    target.SetAnchorMin(_anchorMin);
    target.SetAnchorMax(_anchorMax);
    target.SetAnchoredPosition(_anchoredPosition);
    target.SetSizeDelta(_sizeDelta);
    target.SetPivot(_pivot);
    // Only one of the two stored rotations is written; the other is ignored for this state.
    if (_useVectorRotation) {
        target.SetLocalEulerAngles(_localVector3Rotation);
    } else {
        target.SetLocalRotation(_localRotation);
    }
    target.SetLocalScale(_localScale);
}

void StateRectTransformInfo::Take(platform::scene::RectTransform& target) {
    _localPosition = target.LocalPosition();
    _anchorMin = target.AnchorMin();
    _anchorMax = target.AnchorMax();
    _anchoredPosition = target.AnchoredPosition();
    _sizeDelta = target.SizeDelta();
    _pivot = target.Pivot();
    // Both forms of the rotation are captured whatever _useVectorRotation says, so the flag can be
    // switched later without taking the state again.
    _localRotation = target.LocalRotation();
    _localVector3Rotation = PositiveDegrees(target.LocalEulerAngles());
    _localScale = target.LocalScale();
}

}  // namespace tapcast::ui
