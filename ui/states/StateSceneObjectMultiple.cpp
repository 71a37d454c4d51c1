/*
 * Turns the current state of one element into a vote on an object shared with others. The vote is
 * keyed by the element's own address, which each record carries in _state, so AddState must fill
 * it and a copied tree must remap it.
 */
#include "ui/states/StateSceneObjectMultiple.h"

#include "platform/console/Console.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

void StateSceneObjectMultipleInfo::Apply(SceneObjectMultiple& target) const {
    const StateSceneObjectMultiple* owner = _state.Get();
    if (owner == nullptr)
        platform::Console::LogWarning("_state == null:" + _name + " " + target.Owner().Name());
    if (_isActive) {
        target.Remove(owner);
    } else {
        target.Add(owner);
    }
}

// Reads the object's own active flag, which is the shared outcome, not the vote this element last
// cast.
void StateSceneObjectMultipleInfo::Take(SceneObjectMultiple& target) { _isActive = target.Owner().ActiveSelf(); }

// Without this, the records of a copied element would go on voting under the original's address.
void StateSceneObjectMultipleInfo::RemapReferences(const platform::scene::CloneMap& map) { map.Remap(_state); }

StateSceneObjectMultipleInfo& StateSceneObjectMultiple::AddState(std::string name, bool isActive) {
    StateSceneObjectMultipleInfo& info = _states.emplace_back();
    info._name = std::move(name);
    info._isActive = isActive;
    info._state = this;
    return info;
}

void StateSceneObjectMultiple::OnCreated() { ApplyStateToTarget(State()); }

}  // namespace tapcast::ui
