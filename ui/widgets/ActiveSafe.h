#pragma once
// Changes an object's own active flag only when it differs, so no enable or disable calls
// run for a flag that stays.

#include "platform/scene/SceneObject.h"

namespace tapcast::ui::widgets_detail {

inline void SetActiveSafe(platform::scene::SceneObject& object, bool isActive) {
    if (object.ActiveSelf() != isActive) object.SetActive(isActive);
}

}  // namespace tapcast::ui::widgets_detail
