#pragma once

#include <string>

#include "platform/scene/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace tapcast::shell {

class AnimatorExtensions {
public:
    // A routine (start it on a behaviour) that waits frame by frame, first until the layer's
    // current state has the name, then until that state's normalised time reaches 1 or the
    // layer's current state has another name. It ends at once when the animator is destroyed.
    // Both tests are made at once before the first wait.
    static platform::scene::Routine CrWaitStateEnd(platform::scene::Ref<platform::scene::Animator> animator,
                                                   std::string stateName, int layer = 0);
};

}  // namespace tapcast::shell
