#pragma once
// The state of a graphic's common properties: enabled flag, material, colour (through
// TrySetPreparedColor) and hit target, written in that order.

#include <memory>

#include "platform/scene/Color.h"
#include "platform/scene/Material.h"
#include "ui/states/StateInfo.h"
#include "ui/states/UiExtension.h"

namespace tapcast::ui {

template <class T>
struct StateGraphicInfoBase : StateBehaviourInfoBase<T> {
    std::shared_ptr<platform::scene::Material> _material;
    platform::scene::Color _color = platform::scene::Color::White();
    bool _raycastTarget = true;

    void Apply(T& target) const override {
        StateBehaviourInfoBase<T>::Apply(target);
        target.SetMaterial(_material);
        UiExtension::TrySetPreparedColor(&target, _color);
        target.SetRaycastTarget(_raycastTarget);
    }
    void Take(T& target) override {
        StateBehaviourInfoBase<T>::Take(target);
        _material = target.GetMaterial();
        _color = target.GetColor();
        _raycastTarget = target.RaycastTarget();
    }
};

}  // namespace tapcast::ui
