#pragma once
// A scene object that several state elements vote on: it is active only while no element
// wants it hidden. The component sits on the shared object itself.

#include <cstdint>
#include <set>

#include "platform/scene/Component.h"

namespace tapcast::ui {

class StateSceneObjectMultiple;

class SceneObjectMultiple final : public platform::scene::Cloneable<SceneObjectMultiple, platform::scene::Component> {
public:
    SceneObjectMultiple() = default;
    // A copy starts with no votes, as the set is not part of the scene data.
    SceneObjectMultiple(const SceneObjectMultiple& other) : Cloneable(other) {}

    // A null element stands for one voter of its own.
    void Add(const StateSceneObjectMultiple* element);
    void Remove(const StateSceneObjectMultiple* element);
    void UpdateState();
    // The elements that currently want the object hidden.
    std::size_t HiddenVotes() const { return _summary.size(); }

private:
    static std::uint64_t KeyOf(const StateSceneObjectMultiple* element);

    std::set<std::uint64_t> _summary;
};

}  // namespace tapcast::ui
