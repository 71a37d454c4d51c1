/*
 * Compares the object's own flag, not its parents' state, before switching it.
 */
#include "game/shell/helpers/SceneObjectExtensions.h"

namespace tapcast::shell {

void SceneObjectExtensions::SetActiveSafe(platform::scene::SceneObject* obj, bool isActive) {
    if (obj == nullptr || obj->ActiveSelf() == isActive) return;
    obj->SetActive(isActive);
}

}  // namespace tapcast::shell
