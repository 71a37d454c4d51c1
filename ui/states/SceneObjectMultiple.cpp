/*
 * Keeps the set of voters that want the object hidden and re-derives its active flag after each
 * change.
 */
#include "ui/states/SceneObjectMultiple.h"

#include "platform/scene/SceneObject.h"
#include "ui/states/StateSceneObjectMultiple.h"

namespace tapcast::ui {

std::uint64_t SceneObjectMultiple::KeyOf(const StateSceneObjectMultiple* element) {
    // Instance ids are never 0, which is left for the missing voter.
    return element == nullptr ? 0 : element->InstanceId();
}

void SceneObjectMultiple::Add(const StateSceneObjectMultiple* element) {
    // Being a set, it counts a repeated Add once, so one Remove withdraws it; removing an absent
    // voter changes nothing.
    _summary.insert(KeyOf(element));
    UpdateState();
}

void SceneObjectMultiple::Remove(const StateSceneObjectMultiple* element) {
    _summary.erase(KeyOf(element));
    UpdateState();
}

void SceneObjectMultiple::UpdateState() { Owner().SetActive(_summary.empty()); }

}  // namespace tapcast::ui
