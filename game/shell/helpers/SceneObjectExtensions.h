#pragma once
// Switching scene objects on and off, and testing references.

#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::shell {

class SceneObjectExtensions {
public:
    // Changes the object's own active flag only when it differs (so no enable or disable
    // calls run for nothing). A null object is left alone.
    static void SetActiveSafe(platform::scene::SceneObject* obj, bool isActive);
    static void SetActiveSafe(platform::scene::SceneObject& obj, bool isActive) { SetActiveSafe(&obj, isActive); }

    // A plain test for a missing reference: a destroyed component that is still referenced
    // is not missing.
    static bool IsNull(const platform::scene::Object* component) { return component == nullptr; }
    template <class T>
    static bool IsNull(const platform::scene::Ref<T>& component) {
        return !component.IsSet();
    }
};

}  // namespace tapcast::shell
