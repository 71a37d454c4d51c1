/*
 * Shows and hides the hint through its scene object's active flag, keeping no state of its own.
 */
#include "features/tutorial/UI/UiHoldHint.h"

#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

void UiHoldHint::SetActive(bool isActive) { shell::SceneObjectExtensions::SetActiveSafe(Owner(), isActive); }

bool UiHoldHint::IsActive() const { return Owner().ActiveSelf(); }

}  // namespace tapcast::features
