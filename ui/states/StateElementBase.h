#pragma once
// A scene component with an ordered list of named states for one target, switched by index
// or by name. The plain base holds only the current index; StateElementBaseOf holds the list
// and answers every question about names; StateElement (StateElement.h) writes to a target.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "ui/states/StateInfo.h"

namespace tapcast::ui {

class StateElementBase : public platform::scene::Component {
public:
    // The current index. Its scene value is the initial index; nothing is applied by
    // setting it on this base.
    virtual int State() const { return _state; }
    virtual void SetState(int value) { _state = value; }
    virtual std::string StateName() const = 0;
    virtual int MaxState() const = 0;
    // By name; a name that no state has does nothing.
    virtual void SetState(std::string_view name) = 0;
    virtual bool IsStatesExists() const = 0;
    // The first state of exactly that name, or -1.
    virtual int GetStateIndex(std::string_view name) const = 0;
    virtual void ApplyStateToTarget(int index) = 0;
    virtual void ApplyStateToTarget(std::string_view name) = 0;
    virtual void TakeTargetToState(int index) = 0;
    virtual void TakeTargetToState(std::string_view name) = 0;

    // Overload resolution would take a string literal for a bool otherwise.
    void SetState(const char* name) { SetState(std::string_view(name)); }
    void ApplyStateToTarget(const char* name) { ApplyStateToTarget(std::string_view(name)); }
    void TakeTargetToState(const char* name) { TakeTargetToState(std::string_view(name)); }

protected:
    StateElementBase() = default;
    StateElementBase(const StateElementBase&) = default;

    int _state = 0;
};

template <class TStateInfo>
class StateElementBaseOf : public StateElementBase {
public:
    using Info = TStateInfo;
    using StateElementBase::SetState;

    std::vector<TStateInfo>& States() { return _states; }
    const std::vector<TStateInfo>& States() const { return _states; }
    // The info at State; throws std::out_of_range when there is none.
    TStateInfo& Current() { return _states.at(static_cast<std::size_t>(_state)); }
    // The first info of that name, or null.
    TStateInfo* GetState(std::string_view name) {
        const int index = GetStateIndex(name);
        return index < 0 ? nullptr : &_states[static_cast<std::size_t>(index)];
    }

    std::string StateName() const override {
        if (_state < 0 || static_cast<std::size_t>(_state) >= _states.size()) return {};
        return _states[static_cast<std::size_t>(_state)]._name;
    }
    int MaxState() const override { return _states.empty() ? 0 : static_cast<int>(_states.size()) - 1; }
    void SetState(std::string_view name) override {
        const int index = GetStateIndex(name);
        if (index >= 0) SetState(index);
    }
    bool IsStatesExists() const override { return !_states.empty(); }
    int GetStateIndex(std::string_view name) const override {
        const auto it = std::find_if(_states.begin(), _states.end(), [&](const TStateInfo& s) { return s._name == name; });
        return it == _states.end() ? -1 : static_cast<int>(it - _states.begin());
    }

protected:
    StateElementBaseOf() = default;
    StateElementBaseOf(const StateElementBaseOf&) = default;

    // A destroyed element drops its list.
    void OnDestroy() override {
        _states.clear();
        _states.shrink_to_fit();
    }

    std::vector<TStateInfo> _states;
};

}  // namespace tapcast::ui
