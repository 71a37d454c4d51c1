#pragma once
// State element kinds over another state element.
//   StateIndex  sets the target's State (the target applies its own state of that index)
//   StateName   sets the target's state by name; Take stores the target's StateName

#include <string>

#include "ui/states/StateElement.h"
#include "ui/states/StateElementBase.h"
#include "ui/states/StateInfo.h"

namespace tapcast::ui {

struct StateIndexInfo : StateInfoOf<StateElementBase> {
    int _state = 0;

    void Apply(StateElementBase& target) const override { target.SetState(_state); }
    void Take(StateElementBase& target) override { _state = target.State(); }
};

struct StateNameInfo : StateInfoOf<StateElementBase> {
    std::string _stateName;

    void Apply(StateElementBase& target) const override { target.SetState(std::string_view(_stateName)); }
    void Take(StateElementBase& target) override { _stateName = target.StateName(); }
};

class StateIndex final : public platform::scene::Cloneable<StateIndex, StateElement<StateElementBase, StateIndexInfo>> {};
class StateName final : public platform::scene::Cloneable<StateName, StateElement<StateElementBase, StateNameInfo>> {};

}  // namespace tapcast::ui
