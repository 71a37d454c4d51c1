#pragma once
// The label on a number widget's own object, looked up once and kept by weak handle.

#include <stdexcept>

#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

// Throws std::logic_error when the object has no label.
inline platform::scene::Label& SameObjectLabel(platform::scene::Ref<platform::scene::Label>& cached,
                                               const platform::scene::Component& self) {
    if (platform::scene::Label* label = cached.Get()) return *label;
    platform::scene::Label* label = self.Owner().GetComponent<platform::scene::Label>();
    if (label == nullptr) throw std::logic_error("A number widget needs a label on its object.");
    cached = label;
    return *label;
}

}  // namespace tapcast::ui
