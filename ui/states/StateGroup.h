#pragma once
// Drives several state elements with one index, so a screen switches a whole widget (sprite,
// label colour, icon) with one call. Its own list of plain infos gives its number of states;
// each element clamps the index again to its own range, so an element with fewer states ends
// at its last one. A group never drives itself: where it lists itself, GetElement gives the
// shared empty element.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"
#include "ui/states/StateElementBase.h"

namespace tapcast::ui {

class StateGroup final : public platform::scene::Cloneable<StateGroup, StateElementBaseOf<StateInfo>> {
public:
    using StateElementBase::ApplyStateToTarget;
    using StateElementBase::SetState;
    using StateElementBase::TakeTargetToState;

    StateGroup() = default;
    // A copy is a scene copy: it pushes its index at its own creation.
    StateGroup(const StateGroup& other) : Cloneable(other), _elements(other._elements) {}

    std::vector<platform::scene::Ref<StateElementBase>>& Elements() { return _elements; }
    const std::vector<platform::scene::Ref<StateElementBase>>& Elements() const { return _elements; }
    // Appends an element and returns this group, for building in code.
    StateGroup& AddElement(StateElementBase& element);

    void SetState(int value) override;
    // Sets State only when the value differs from the group's index.
    void SetNewState(int value);
    // The element at i; the shared empty element where the group lists itself or the element
    // is gone.
    StateElementBase& GetElement(std::size_t i) const;

    std::string StateName() const override;
    // Sets that name on every element; the group's own index stays.
    void SetState(std::string_view name) override;
    bool IsStatesExists() const override;
    // A group resolves no names of its own.
    int GetStateIndex(std::string_view) const override { return -1; }
    void ApplyStateToTarget(int index) override;
    void ApplyStateToTarget(std::string_view name) override;
    void TakeTargetToState(int index) override;
    void TakeTargetToState(std::string_view name) override;

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    // Pushes the scene's initial index to the elements, unless code set State first.
    void OnCreated() override;

    template <class Call>
    void ForEachElement(Call&& call) const {
        for (std::size_t i = 0; i < _elements.size(); ++i) call(GetElement(i));
    }

    std::vector<platform::scene::Ref<StateElementBase>> _elements;
    bool _needSkipAwake = false;
};

}  // namespace tapcast::ui
