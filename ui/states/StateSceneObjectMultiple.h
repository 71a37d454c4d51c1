#pragma once
// One voter on a shared SceneObjectMultiple: a state whose _isActive is false asks for the
// object to be hidden, a state whose _isActive is true withdraws that request. Applies its
// own index when created, so its vote counts from the start.

#include "platform/scene/Object.h"
#include "ui/states/SceneObjectMultiple.h"
#include "ui/states/StateElement.h"
#include "ui/states/StateInfo.h"

namespace tapcast::ui {

class StateSceneObjectMultiple;

struct StateSceneObjectMultipleInfo : StateInfoOf<SceneObjectMultiple> {
    bool _isActive = true;
    // The element that owns this info, set in the scene.
    platform::scene::Ref<StateSceneObjectMultiple> _state;

    void Apply(SceneObjectMultiple& target) const override;
    void Take(SceneObjectMultiple& target) override;
    void RemapReferences(const platform::scene::CloneMap& map) override;
};

class StateSceneObjectMultiple final
    : public platform::scene::Cloneable<StateSceneObjectMultiple,
                                        StateElement<SceneObjectMultiple, StateSceneObjectMultipleInfo>> {
public:
    // Appends a state owned by this element and returns it.
    StateSceneObjectMultipleInfo& AddState(std::string name, bool isActive);

private:
    void OnCreated() override;
};

}  // namespace tapcast::ui
