#pragma once
// A state element over one target object: setting State clamps the index to the list,
// stores it and writes that state onto the target at once. The concrete kinds fix the
// target and info types and add nothing:
//
//   class StateImageColor final : public Cloneable<StateImageColor, StateElement<Image, StateImageColorInfo>> {};
//
// Failures: an empty list has no state 0 (std::out_of_range); an index outside the list or a
// name no state has (std::out_of_range); writing to a missing target (std::logic_error).

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Object.h"
#include "ui/states/StateElementBase.h"

namespace tapcast::ui {

template <class TTarget, class TStateInfo>
class StateElement : public StateElementBaseOf<TStateInfo> {
    using Base = StateElementBaseOf<TStateInfo>;

public:
    using TargetType = TTarget;
    using Base::ApplyStateToTarget;
    using Base::SetState;
    using Base::TakeTargetToState;

    TTarget* Target() const { return _target.Get(); }
    void SetTarget(TTarget* target) { _target = target; }

    void SetState(int value) override {
        const int index = std::clamp(value, 0, this->MaxState());
        const TStateInfo& info = At(index);
        this->_state = index;
        info.Apply(_target.Require());
    }

    void ApplyStateToTarget(int index) override {
        if (TTarget* target = Target()) At(index).Apply(*target);
    }
    void ApplyStateToTarget(std::string_view name) override {
        if (TTarget* target = Target()) At(this->GetStateIndex(name)).Apply(*target);
    }
    void ApplyStateToTarget(std::string_view name, TTarget& target) { At(this->GetStateIndex(name)).Apply(target); }

    void TakeTargetToState(int index) override {
        if (TTarget* target = Target()) At(index).Take(*target);
    }
    void TakeTargetToState(std::string_view name) override { At(this->GetStateIndex(name)).Take(_target.Require()); }
    void TakeTargetToState(std::string_view name, TTarget& target) { At(this->GetStateIndex(name)).Take(target); }

    void RemapReferences(const platform::scene::CloneMap& map) override {
        map.Remap(_target);
        for (TStateInfo& info : this->_states) info.RemapReferences(map);
    }

protected:
    StateElement() = default;
    StateElement(const StateElement&) = default;

    TStateInfo& At(int index) { return this->_states.at(static_cast<std::size_t>(index)); }

    platform::scene::Ref<TTarget> _target;
};

}  // namespace tapcast::ui
