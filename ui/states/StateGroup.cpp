/*
 * Spreads one index or one name over a list of other state elements. Setting by index clamps to
 * the group's own range, pushes the result to the listed elements and then stores it in _state;
 * the calls by name and the apply and take calls are only passed on and leave _state as it was.
 * OnCreated pushes the initial index, unless an earlier SetState by index has raised
 * _needSkipAwake.
 */
#include "ui/states/StateGroup.h"

#include <algorithm>

#include "platform/scene/CloneMap.h"
#include "ui/states/EmptyStateElement.h"

namespace tapcast::ui {

StateGroup& StateGroup::AddElement(StateElementBase& element) {
    _elements.emplace_back(element);
    return *this;
}

void StateGroup::SetState(int value) {
    // Raised even when the index does not change, so a state chosen before creation is not pushed
    // a second time by OnCreated.
    _needSkipAwake = true;
    const int index = std::clamp(value, 0, MaxState());
    ForEachElement([&](StateElementBase& e) { e.SetState(index); });
    _state = index;
}

// Compares the raw value, not the clamped one: with MaxState 2 and _state 2, a value of 5 differs
// and pushes 2 again.
void StateGroup::SetNewState(int value) {
    if (value != _state) SetState(value);
}

// An index past the end throws std::out_of_range, as at() checks it.
StateElementBase& StateGroup::GetElement(std::size_t i) const {
    StateElementBase* element = _elements.at(i).Get();
    // A group that listed itself would otherwise call its own SetState without end.
    if (element == nullptr || element == this) return EmptyStateElement::Element();
    return *element;
}

std::string StateGroup::StateName() const { return _elements.empty() ? std::string() : GetElement(0).StateName(); }

void StateGroup::SetState(std::string_view name) {
    ForEachElement([&](StateElementBase& e) { e.SetState(name); });
}

bool StateGroup::IsStatesExists() const {
    bool all = true;
    // After the first false the remaining elements are no longer asked.
    ForEachElement([&](StateElementBase& e) { all = all && e.IsStatesExists(); });
    return all;
}

void StateGroup::ApplyStateToTarget(int index) {
    ForEachElement([&](StateElementBase& e) { e.ApplyStateToTarget(index); });
}

void StateGroup::ApplyStateToTarget(std::string_view name) {
    ForEachElement([&](StateElementBase& e) { e.ApplyStateToTarget(name); });
}

void StateGroup::TakeTargetToState(int index) {
    ForEachElement([&](StateElementBase& e) { e.TakeTargetToState(index); });
}

void StateGroup::TakeTargetToState(std::string_view name) {
    ForEachElement([&](StateElementBase& e) { e.TakeTargetToState(name); });
}

void StateGroup::RemapReferences(const platform::scene::CloneMap& map) {
    for (auto& element : _elements) map.Remap(element);
}

void StateGroup::OnCreated() {
    if (_needSkipAwake) return;
    ForEachElement([&](StateElementBase& e) { e.SetState(_state); });
}

}  // namespace tapcast::ui

