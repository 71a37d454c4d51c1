#pragma once
// State element kinds over transforms.
//   StateTransform      local position, local rotation from Euler degrees, local scale
//   StateRectTransform  local position, anchor min and max, anchored position, size delta,
//                       pivot, local rotation (from the Euler angles when _useVectorRotation,
//                       else the quaternion), local scale
// Take stores Euler angles brought into [0, 360).

#include "platform/scene/Quaternion.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vectors.h"
#include "ui/states/StateElement.h"
#include "ui/states/StateInfo.h"

namespace tapcast::ui {

struct StateTransformInfo : StateInfoOf<platform::scene::Transform> {
    platform::scene::Vector3 _localPosition;
    platform::scene::Vector3 _localVector3Rotation;
    platform::scene::Vector3 _localScale{1, 1, 1};

    void Apply(platform::scene::Transform& target) const override;
    void Take(platform::scene::Transform& target) override;
};

struct StateRectTransformInfo : StateInfoOf<platform::scene::RectTransform> {
    platform::scene::Vector3 _localPosition;
    platform::scene::Vector2 _anchorMin{0.5f, 0.5f};
    platform::scene::Vector2 _anchorMax{0.5f, 0.5f};
    platform::scene::Vector2 _anchoredPosition;
    platform::scene::Vector2 _sizeDelta{100, 100};
    platform::scene::Vector2 _pivot{0.5f, 0.5f};
    platform::scene::Quaternion _localRotation;
    platform::scene::Vector3 _localVector3Rotation;
    platform::scene::Vector3 _localScale{1, 1, 1};
    bool _useVectorRotation = false;

    void Apply(platform::scene::RectTransform& target) const override;
    void Take(platform::scene::RectTransform& target) override;
};

class StateTransform final
    : public platform::scene::Cloneable<StateTransform, StateElement<platform::scene::Transform, StateTransformInfo>> {};
class StateRectTransform final
    : public platform::scene::Cloneable<StateRectTransform, StateElement<platform::scene::RectTransform, StateRectTransformInfo>> {};

}  // namespace tapcast::ui
